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

    BackButton = new QPushButton(QStringLiteral("◀  &Atpakaļ"), this);
    BackButton->setToolTip(QStringLiteral("Iepriekšējā apskatītā lapa (Alt+←)"));
    ForwardButton = new QPushButton(QStringLiteral("&Uz priekšu  ▶"), this);
    ForwardButton->setToolTip(QStringLiteral("Nākamā apskatītā lapa (Alt+→)"));
    ContentsButton = new QPushButton(QStringLiteral("&Saturs"), this);
    CloseButton = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    for (QPushButton* button : {BackButton, ForwardButton, ContentsButton, CloseButton})
        button->setAutoDefault(false);
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    Browser = new QTextBrowser(this);
    Browser->setAccessibleName(QStringLiteral("Palīdzības teksts"));
    // Our pages link only each other; a web address, should one appear, is the desktop's to open.
    Browser->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addWidget(ContentsButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    // Alt+← and Alt+→ wherever the focus is, not only in the text.
    const std::pair<QKeySequence::StandardKey, void (QTextBrowser::*)()> moves[] = {
        {QKeySequence::Back, &QTextBrowser::backward}, {QKeySequence::Forward, &QTextBrowser::forward}};
    for (const auto& [keys, move] : moves) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, Browser, move);
        addAction(action);
    }
    connect(ContentsButton, &QPushButton::clicked, this, [this] { Browser->setSource(contents_); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = Browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Palīdzība") : title);
    });
}

void HelpViewer::showPlace(const QUrl& contents, const QUrl& place, QWidget* owner)
{
    contents_ = contents;
    belongTo(owner);
    Browser->setSource(place);
    show();
    raise();
    activateWindow();
    Browser->setFocus();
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
