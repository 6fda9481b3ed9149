/*
 * Shows one TForm1 and returns the exit code of Qt's event loop.
 */
#include "Application.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("gx5sim"));
    gx5::TForm1 form;
    form.show();
    return application.exec();
}
