// The main program. The start-up road (splash, login, main menu) lives in src/shell.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Rukama");
    QLabel w("Rukama");
    w.setWindowTitle("Rukama");
    w.resize(480, 240);
    w.show();
    return app.exec();
}
