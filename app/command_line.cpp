/*
 * Reads the command line twice, with parsers set up by the same describe(). The first reading
 * works on the raw arguments before an application object exists; it ends the program on bad usage
 * and may choose the offscreen platform. The second takes the arguments from the application,
 * answers --help and --version, and returns the files. Qt's own options are still present in the
 * first reading, so it has to know them.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QCoreApplication>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace hatchlex {
namespace {

// Options the Qt libraries take for themselves, which never reach the
// program's own reading once the application object has taken them.
const char* const kQtOptionsWithValues[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "style",         "stylesheet", "session",
    "display",     "geometry",           "title",         "name",       "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void describe(QCommandLineParser& parser, bool withQtOptions)
{
    parser.setApplicationDescription(
        QStringLiteral("Packs the genetics of a Vivlings 2 creature into an egg file that the game can hatch."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("Genetics files to open, as if dropped on the window: the first is the mother, the second "
                       "the father. An egg opens in a viewer that shows what it holds. Files are known by their "
                       "first bytes, then by their names (.gen, .egg)."),
        QStringLiteral("[FILE...]"));
    if (!withQtOptions)
        return;
    // Qt's options are also written with one dash. By default the parser would take -platform as a
    // run of one-letter options; here it means the same as --platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A value name makes the option take the next argument, so in "-platform xcb" the word xcb is
    // not mistaken for a file. An empty value name makes a plain flag.
    const auto hidden = [&parser](const char* name, const QString& value) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), value);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name : kQtOptionsWithValues)
        hidden(name, QStringLiteral("value"));
    for (const char* name : kQtFlags)
        hidden(name, QString());
}

QStringList programArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
    QStringList arguments;
#ifdef _WIN32
    // The system's own spelling of the names, which the ANSI argv may have lost.
    int count = 0;
    // The array and its strings are one block, so a single LocalFree() releases them once they are
    // copied.
    if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        ::LocalFree(wide);
    }
#else
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    return arguments;
}

[[noreturn]] void endWithUsageError(const QString& error)
{
    const QString text = QStringLiteral("hatchlex: %1\nTry \"hatchlex --help\" for more information.\n").arg(error);
#ifdef _WIN32
    // A program with windows has no console unless its starter gave it one.
    const HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
    if (errors == nullptr || errors == INVALID_HANDLE_VALUE)
        ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Vivlings2 Hatchlex", MB_ICONERROR);
#endif
    std::fputs(text.toUtf8().constData(), stderr);
    std::exit(2);
}

}  // namespace

void readCommandLineBeforeDisplay(int argc, char** argv)
{
    QCommandLineParser parser;
    describe(parser, true);
    // parse() only records what it finds, whereas process() would answer and exit by itself. An
    // unknown option ends the program here even when --help stands beside it.
    if (!parser.parse(programArguments(argc, argv)))
        endWithUsageError(parser.errorText());
    const bool answered = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
                          || parser.isSet(QStringLiteral("version"));
    // With --version alone the platform becomes offscreen; adding "-platform xcb", or setting the
    // variable, keeps the caller's choice. On Windows runHatchlex() fills the variable beforehand,
    // so nothing changes there.
    if (answered && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !parser.isSet(QStringLiteral("platform")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QStringList filesToOpen(const QCoreApplication& application)
{
    QCommandLineParser parser;
    describe(parser, false);
    // Exits by itself after answering --help or --version, so the return below is reached only
    // when there is a program to run.
    parser.process(application);
    return parser.positionalArguments();
}

}  // namespace hatchlex
