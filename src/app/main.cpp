#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Headliner");
    QWidget window;
    window.setWindowTitle("Rura Vir");
    window.show();
    return app.exec();
}
