#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::fputs("usage: headliner-news channel [--json] LOCATION\n", stderr);
    return 2;
}
