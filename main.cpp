#include "windows/placement.h"
#include "windows/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("kolvane"));
    app.setFont(gothic(9));

    MainWindow sform;
    sform.show();
    return app.exec();
}
