// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the platform stand-ins' test classes in one process, offscreen unless told otherwise.
#include <QApplication>

namespace velmora {

int runAccessibilityTest(int argc, char** argv);
int runWindowFrameTest(int argc, char** argv);
int runHelpViewerTest(int argc, char** argv);
int runLedAndEffectsTest(int argc, char** argv);
int runMessageBoxTest(int argc, char** argv);
int runFontDialogTest(int argc, char** argv);
#ifdef VELMORA_LOCK_TEST
int runGameFolderLockTest(int argc, char** argv);
#endif
int runQtLatvianTest(int argc, char** argv);

} // namespace velmora

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    failed += velmora::runAccessibilityTest(argc, argv);
    failed += velmora::runWindowFrameTest(argc, argv);
    failed += velmora::runHelpViewerTest(argc, argv);
    failed += velmora::runLedAndEffectsTest(argc, argv);
    failed += velmora::runMessageBoxTest(argc, argv);
    failed += velmora::runFontDialogTest(argc, argv);
#ifdef VELMORA_LOCK_TEST
    failed += velmora::runGameFolderLockTest(argc, argv);
#endif
    failed += velmora::runQtLatvianTest(argc, argv); // last: it changes Qt's texts for the whole process
    return failed;
}
