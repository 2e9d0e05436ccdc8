#pragma once
// The pictures the desktop's clipboard holds, as one replaceable service: the program uses the
// system clipboard, tests install MemoryPictureClipboard so that they neither depend on nor
// disturb the desktop.
//
//   QImage photo = ui::PictureClipboard::current().read();   // null when it holds no picture
//   ui::PictureClipboard::current().put(image);
//
//   ui::MemoryPictureClipboard::install();   // tests: a clipboard of their own

#include <QImage>

#include <memory>

namespace ui {

class PictureClipboard {
public:
    virtual ~PictureClipboard() = default;
    virtual QImage read() const = 0;           // null image when the clipboard holds none
    virtual void put(const QImage& image) = 0;
    virtual void empty() = 0;

    // The installed service (the system clipboard until something else is installed).
    static PictureClipboard& current();
    static void install(std::unique_ptr<PictureClipboard> clipboard);   // null: the system one
};

// A clipboard held in memory.
class MemoryPictureClipboard : public PictureClipboard {
public:
    QImage read() const override { return image_; }
    void put(const QImage& image) override { image_ = image; }
    void empty() override { image_ = QImage(); }
    // Installs a fresh one and returns it.
    static MemoryPictureClipboard& install();

private:
    QImage image_;
};

}  // namespace ui
