/*
 * Holds one clipboard service for the whole program in a function-local pointer, filled with the
 * system clipboard on first use and replaced by install.
 */
#include "platform/ui/PictureClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {
namespace {

class SystemPictureClipboard : public PictureClipboard {
public:
    QImage read() const override {
        QClipboard* c = QGuiApplication::clipboard();
        return c ? c->image() : QImage();
    }
    void put(const QImage& image) override {
        if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(image);
    }
    void empty() override {
        if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
    }
};

std::unique_ptr<PictureClipboard>& installed() {
    static std::unique_ptr<PictureClipboard> c;
    return c;
}

}  // namespace

// The reference lasts only until the next install, which destroys the service behind it.
PictureClipboard& PictureClipboard::current() {
    auto& c = installed();
    if (!c) c = std::make_unique<SystemPictureClipboard>();
    return *c;
}

// A null pointer empties the slot, so the next current() creates a new system clipboard.
void PictureClipboard::install(std::unique_ptr<PictureClipboard> clipboard) {
    installed() = std::move(clipboard);
}

MemoryPictureClipboard& MemoryPictureClipboard::install() {
    auto c = std::make_unique<MemoryPictureClipboard>();
    // Taken before the move empties c; the object itself stays at the same address.
    MemoryPictureClipboard& ref = *c;
    PictureClipboard::install(std::move(c));
    return ref;
}

}  // namespace ui
