// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results window.
#include "windows/ResultsWindow.h"

#include "game/Help.h"
#include "platform/Look.h"
#include "platform/WindowFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace velmora {

namespace {

QLabel* makePanel(QStatusBar* bar, int width)
{
    auto* panel = new QLabel(bar);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The bar is 19 pixels high; its layout keeps three of them above the panels.
    panel->setFixedHeight(16);
    if (width > 0) {
        panel->setFixedWidth(width);
        bar->addWidget(panel);
    } else {
        bar->addWidget(panel, 1);
    }
    return panel;
}

} // namespace

ResultsWindow::ResultsWindow(Results& results, HelpLinks& links, int pixelsPerInch,
                             std::function<void()> countdownResumed, QWidget* parent)
    : SecondaryWindow(parent, qs(results.view().title), QSize(341, 236), QStringLiteral("Software\\Korvel 6\\Rezultāti"), true),
      results_(results), links_(links), pixelsPerInch_(pixelsPerInch), countdownResumed_(std::move(countdownResumed))
{
    // The window's face is a raster one whose smallest size is drawn for any smaller height, so that is the
    // size the buttons are read at.
    // Set as the window is first shown, with the table's font: a group box or a text loads its font as it takes
    // it.
    atFirstShow([this] {
        setFont(pixelFont("MS Sans Serif", 11, false));
        refresh();
    });

    tableFrame = new QGroupBox(this);
    tableFrame->setGeometry(8, 16, 225, 193);

    table = new QPlainTextEdit(tableFrame);
    table->setGeometry(8, 16, 209, 169);
    table->setReadOnly(true);
    // A caret for the keys, so that a screen reader reads the table line by line.
    table->setTextInteractionFlags(table->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    table->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    table->viewport()->setCursor(Qt::ForbiddenCursor);
    table->setAccessibleName(QStringLiteral("Miljonāru saraksts"));
    QPalette look = table->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        look.setColor(group, QPalette::Base, palette().color(QPalette::Active, QPalette::Midlight));
    // The selection stays visible when the table loses the focus.
    look.setColor(QPalette::Inactive, QPalette::Highlight, look.color(QPalette::Active, QPalette::Highlight));
    look.setColor(QPalette::Inactive, QPalette::HighlightedText, look.color(QPalette::Active, QPalette::HighlightedText));
    table->setPalette(look);

    leaveButton = new QPushButton(QStringLiteral("&Iziet"), this);
    leaveButton->setGeometry(248, 32, 81, 25);
    leaveButton->setDefault(true);
    clearButton = new QPushButton(QStringLiteral("&Dzēst"), this);
    clearButton->setGeometry(248, 72, 81, 25);
    helpButton = new QPushButton(QStringLiteral("&Palīdzība"), this);
    helpButton->setGeometry(248, 112, 83, 25);
    atFirstShow([this] { helpButton->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton)); });

    statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(0, 236 - 19, 341, 19);
    placeCount = makePanel(statusBar, 50);
    status = makePanel(statusBar, 0);

    refreshTimer = new QTimer(this);
    refreshTimer->setInterval(1000);

    connect(leaveButton, &QPushButton::clicked, this, [this] {
        results_.leave();
        if (countdownResumed_)
            countdownResumed_();
        close();
    });
    connect(clearButton, &QPushButton::clicked, this, [this] { handle([this] { results_.clearResults(); }); });
    connect(helpButton, &QPushButton::clicked, this, [this] { links_.openHelp(kHelpResults); });
    setHelp([this] { links_.openHelp(kHelpResults); });
    connect(refreshTimer, &QTimer::timeout, this, [this] { handle([this] { results_.refreshTick(); }); });
    refresh();
}

void ResultsWindow::handle(const std::function<void()>& handler)
{
    handler();
    refresh();
}

void ResultsWindow::refresh()
{
    const ResultsView& view = results_.view();
    frame->setTitle(qs(view.title));

    FontData font = FontData::make("MS Sans Serif", 14, false, clBlue);
    font.setSize(14, pixelsPerInch_);
    if (everShown())
        table->setFont(toQFont(font));
    QPalette look = table->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        look.setColor(group, QPalette::Text, toQColor(font.color));
    table->setPalette(look);
    QString text = qs(view.table);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (table->toPlainText() != text)
        table->setPlainText(text);

    placeCount->setText(qs(view.placeCount));
    status->setText(qs(view.status));

    if (view.refreshRunning && !refreshTimer->isActive())
        refreshTimer->start();
    else if (!view.refreshRunning && refreshTimer->isActive())
        refreshTimer->stop();
}

} // namespace velmora
