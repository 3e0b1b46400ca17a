#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <string_view>

namespace hatchlex {

void answerHelpWithoutDisplay(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return;
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v"
            || argument == "--version") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

QStringList filesToOpen(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Packs the genetics of a Vivlings 2 creature into an egg file that the game can hatch."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("Genetics files (.gen) to open, as if dropped on the window: the first is the mother, "
                       "the second the father. An egg (.egg) opens in a viewer that shows what it holds."),
        QStringLiteral("[FILE...]"));
    parser.process(application);
    return parser.positionalArguments();
}

}  // namespace hatchlex
