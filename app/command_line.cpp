#include "app/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QCommandLineParser>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include "app/startup.h"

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

// Qt prints help and the version and ends the program with exit(0): what it
// printed is checked on the way out, as GNU tools check it, so that an answer
// that was lost is a failure. Qt has flushed it by then, and the C library
// keeps that it failed but not why.
extern "C" void endFailedIfOutputLost()
{
    errno = 0;
    bool written = std::fflush(stdout) == 0;
    int reason = written ? 0 : errno;
    written = written && !std::ferror(stdout);
#ifndef _WIN32
    if (written && ::close(STDOUT_FILENO) != 0 && errno != EBADF) {
        written = false;
        reason = errno;
    }
#endif
    if (written)
        return;
    std::fprintf(stderr, "hatchlex: Unable to write the output%s%s\n", reason ? ": " : "",
                 reason ? std::strerror(reason) : "");
    std::_Exit(1);
}

// Answers --help, --help-all or --version and ends the program. The answer
// needs no display, whatever platform the environment or -platform names:
// the application it needs is made offscreen, from the program's name alone,
// and the whole command line is read by the parser. (Windows always has a
// display, and its program carries no other platform than its own.)
[[noreturn]] void answer(int argc, char** argv)
{
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    int nameAlone = 1;
    QApplication application(nameAlone, argv);
    prepareApplication();
    std::atexit(endFailedIfOutputLost);
    QCommandLineParser parser;
    describe(parser, true);
    parser.process(programArguments(argc, argv));
    std::exit(0);  // not reached: the parser ends the program with its answer
}

}  // namespace

void readCommandLineBeforeDisplay(int argc, char** argv)
{
    QCommandLineParser parser;
    describe(parser, true);
    if (!parser.parse(programArguments(argc, argv)))
        endWithUsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
        || parser.isSet(QStringLiteral("version")))
        answer(argc, argv);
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
