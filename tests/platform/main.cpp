// Runs the platform stand-ins' test classes in one process, offscreen unless told otherwise.
#include <QApplication>

using namespace velmora;

int runAccessibilityTest(int argc, char** argv);
int runFormExTest(int argc, char** argv);
int runHelpViewerTest(int argc, char** argv);
int runLedAndEffectsTest(int argc, char** argv);
int runMessageBoxesTest(int argc, char** argv);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    failed += runAccessibilityTest(argc, argv);
    failed += runFormExTest(argc, argv);
    failed += runHelpViewerTest(argc, argv);
    failed += runLedAndEffectsTest(argc, argv);
    failed += runMessageBoxesTest(argc, argv);
    return failed;
}
