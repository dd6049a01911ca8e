// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window.
#include "platform/HelpViewer.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmora {

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Palīdzība"));
    resize(720, 560);

    backButton = new QPushButton(QStringLiteral("◀  &Atpakaļ"), this);
    backButton->setToolTip(QStringLiteral("Iepriekšējā apskatītā lapa (Alt+←)"));
    forwardButton = new QPushButton(QStringLiteral("&Uz priekšu  ▶"), this);
    forwardButton->setToolTip(QStringLiteral("Nākamā apskatītā lapa (Alt+→)"));
    contentsButton = new QPushButton(QStringLiteral("&Saturs"), this);
    closeButton = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    for (QPushButton* button : {backButton, forwardButton, contentsButton, closeButton})
        button->setAutoDefault(false);
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);

    browser = new QTextBrowser(this);
    browser->setAccessibleName(QStringLiteral("Palīdzības teksts"));
    // Our pages link only each other; a web address, should one appear, is the desktop's to open.
    browser->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addWidget(contentsButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);

    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, browser, &QTextBrowser::forward);
    // Alt+← and Alt+→ wherever the focus is, not only in the text.
    const std::pair<QKeySequence::StandardKey, void (QTextBrowser::*)()> moves[] = {
        {QKeySequence::Back, &QTextBrowser::backward}, {QKeySequence::Forward, &QTextBrowser::forward}};
    for (const auto& [keys, move] : moves) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, browser, move);
        addAction(action);
    }
    connect(contentsButton, &QPushButton::clicked, this, [this] { browser->setSource(contents_); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Palīdzība") : title);
    });
}

void HelpViewer::showPlace(const QUrl& contents, const QUrl& place, QWidget* owner)
{
    contents_ = contents;
    belongTo(owner);
    browser->setSource(place);
    show();
    raise();
    activateWindow();
    browser->setFocus();
}

void HelpViewer::belongTo(QWidget* owner)
{
    if (parentWidget() == owner)
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    setParent(owner, windowFlags());
    if (owner)
        owner->installEventFilter(this);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == parentWidget() && isVisible()) {
        QWidget* next = parentWidget()->parentWidget();
        if (next) {
            const QRect placed = geometry();
            belongTo(next->window());
            setGeometry(placed);
            show();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora
