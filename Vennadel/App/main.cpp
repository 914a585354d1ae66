#include <QApplication>
#include <QMainWindow>

#include <clocale>

int main(int argc, char **argv)
{
    // File names and libarchive need a UTF-8 character type, also when the session runs in the C locale.
    if (!std::setlocale(LC_CTYPE, "")  || !QByteArray(std::setlocale(LC_CTYPE, nullptr)).toLower().contains("utf"))
        std::setlocale(LC_CTYPE, "C.UTF-8");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vennadel"));
    QApplication::setOrganizationName(QStringLiteral("Vennadel"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vennadel"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
