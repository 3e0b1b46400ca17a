// Draws an egg file as its egg picture for file managers (a freedesktop
// thumbnailer: hatchlex-thumbnailer -s SIZE EGG PNG).
#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "ui/egg_thumbnail.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hatchlex-thumbnailer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HATCHLEX_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws a Vivlings 2 egg file as its egg picture, for file managers."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption size({QStringLiteral("s"), QStringLiteral("size")},
                                  QStringLiteral("The longest side the picture may have, in pixels."),
                                  QStringLiteral("SIZE"), QStringLiteral("128"));
    parser.addOption(size);
    parser.addPositionalArgument(QStringLiteral("EGG"), QStringLiteral("The egg file."));
    parser.addPositionalArgument(QStringLiteral("PNG"), QStringLiteral("Where the picture is written."));
    parser.process(application);
    bool sizeIsNumber = false;
    const int pixels = parser.value(size).toInt(&sizeIsNumber);
    if (parser.positionalArguments().size() != 2 || !sizeIsNumber || pixels < 1) {
        std::fprintf(stderr, "hatchlex-thumbnailer: give a size of at least 1, an egg and a PNG to write\n");
        return 2;
    }
    const QString failure
        = hatchlex::writeEggThumbnail(parser.positionalArguments()[0], pixels, parser.positionalArguments()[1]);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "hatchlex-thumbnailer: %s\n", qUtf8Printable(failure));
        return 1;
    }
    return 0;
}
