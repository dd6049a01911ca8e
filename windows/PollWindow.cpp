// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The audience poll window.
#include "windows/PollWindow.h"

#include "platform/Look.h"
#include "platform/CylinderBar.h"

#include <QLabel>
#include <QPushButton>

namespace velmora {

// Builds four bars with their letters beneath and a tall "&Ok" button down the right side; the
// bars start at zero until refresh sets them.
PollWindow::PollWindow(const GameCourse& course, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Publikas domas dalās sekojoši..."), QSize(485, 297), QStringLiteral("Software\\Korvel 6\\Zale"), true),
      course_(course)
{
    // The window's bold 29-pixel font is what the letters inherit; the button overrides it with
    // its own smaller font.
    setFont(pixelFont("Times New Roman", 29, true));
    const QString captions[4] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (std::size_t k = 0; k < 4; ++k) {
        // Bars stand 96 pixels apart: A at 32, B at 128, C at 224, D at 320.
        const int left = 32 + 96 * static_cast<int>(k);
        auto* bar = new CylinderBar(this);
        bar->setGeometry(left, 32, 80, k == 2 ? 200 : 201);
        // The values from pollBars are placed within this 0 … 100 range.
        bar->setRange(0, 100);
        bar->setPosition(0);
        bar->setForeColor(Qt::white);
        bar->setBackColor(palette().color(QPalette::Button));
        bar->setAccessibleName(QStringLiteral("Atbilde ") + captions[k]);
        // Reached by Tab, so that a screen reader reads each bar again with its letter.
        bar->setFocusPolicy(Qt::TabFocus);
        bars[k] = bar;

        auto* letter = new QLabel(captions[k], this);
        letter->setTextFormat(Qt::PlainText);
        // Each letter starts 32 pixels into its 80-pixel bar, below it.
        letter->move(left + 32, 248);
        fitToText(letter);
        letters[k] = letter;
    }

    closeButton = new QPushButton(QStringLiteral("&Ok"), this);
    closeButton->setGeometry(424, 32, 35, 233);
    closeButton->setFont(pixelFont("Times New Roman", 13, false));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void PollWindow::refresh()
{
    // All four bars are set again on every refresh, from the vote as it stands now.
    const std::array<int, 4>& vote = course_.pollBars();
    for (std::size_t k = 0; k < 4; ++k)
        bars[k]->setPosition(vote[k]);
}

void PollWindow::showEvent(QShowEvent* event)
{
    // Refreshed before showing, so a reopened window shows the latest vote.
    refresh();
    SecondaryWindow::showEvent(event);
}

} // namespace velmora
