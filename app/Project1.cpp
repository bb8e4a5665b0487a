// The program's entry: set up the application, build the window, run until it closes.

#include "CloseOnSignals.h"
#include "ErrorDisplay.h"
#include "HandlerErrors.h"
#include "Localisation.h"
#include "SessionEnvironment.h"
#include "Skin.h"
#include "StartupGuard.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

#include <optional>

int main(int, char *argv[])
{
    endOnSignals();

    // The command line is ignored, Qt's own options included: the toolkit sees only the
    // program's name.
    int argumentCount = 1;
    char *arguments[] = { argv[0], nullptr };
    std::optional<StartupGuard> starting(std::in_place);
    std::optional<SessionEnvironment> session(std::in_place);
    QApplication application(argumentCount, arguments);
    session.reset();
    starting->requireScreen();

    // The application title; it captions the error display. Set as the name rather than
    // the display name, which the window system would append to the window's caption.
    QCoreApplication::setApplicationName(SoftName.toString());
    QGuiApplication::setDesktopFileName(QStringLiteral(QYDB_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/qingyou-duben.png")));
    shell::setDefaultErrorDisplay(shell::showErrorMessageBox);
    shell::applySkin(application);
    // Qt's own texts in Chinese from the start, whatever the system's language: the
    // window opens in the first edition.
    shell::useEditionLanguage(content::Edition::Simplified);

    TForm1 Form1;
    Form1.show();
    starting.reset();
    closeOnSignals();
    QApplication::exec();
    return 0;
}
