#include "cli/Verbs.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return cli::dispatch(app.arguments().mid(1));
}
