// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window.
#include "platform/HelpViewer.h"

#include "settings/AtomicFile.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

std::optional<QByteArray> loadHelpFile(const QString& folder, const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    // The slash after the root keeps a sibling such as "/g/help2/x" from passing for root
    // "/g/help", and it refuses the folder itself.
    if (root.isEmpty() || path.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    // An empty result from the reader and a thrown FileError both end as nothing, so no exception
    // reaches the browser.
    try {
        const std::optional<std::string> bytes =
            files::readBytes(files::pathFromUtf8(path.toStdString()), static_cast<std::uint64_t>(kHelpFileLimit));
        if (!bytes)
            return std::nullopt;
        // The copy is sized from the string's length, not cut at a zero byte, so the bytes of a
        // picture are kept whole.
        return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
    } catch (const files::FileError&) {
        return std::nullopt;
    }
}

// Relative links are refused here, so callers resolve them first. Any scheme other than http,
// https and mailto, such as file or ftp, gives false.
bool isLinkForTheDesktop(const QUrl& url, const QStringList& mailboxes)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") && mailboxes.contains(url.path(), Qt::CaseInsensitive);
}

// The resource type is ignored, so pictures and style sheets pass the same folder check as the
// pages.
QVariant HelpBrowser::loadResource(int /*type*/, const QUrl& name)
{
    // Relative names resolve against the document's base URL, or against the page's source when
    // the document has none.
    const QUrl base = document()->baseUrl().isEmpty() ? source() : document()->baseUrl();
    const std::optional<QByteArray> bytes = loadHelpFile(folder_, name.isRelative() ? base.resolved(name) : name);
    // Never an empty answer: the document would then load the name itself, from anywhere.
    return bytes ? *bytes : QByteArray("");
}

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
    // Without auto-default, a focused button does not become the default, so Enter in the dialog
    // presses none of them.
    for (QPushButton* button : {backButton, forwardButton, contentsButton, closeButton})
        button->setAutoDefault(false);
    // They start disabled; the backwardAvailable and forwardAvailable connections below enable
    // them once there is history.
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);

    browser = new HelpBrowser(this);
    browser->setAccessibleName(QStringLiteral("Palīdzības teksts"));
    // A caret for the keys, so that a screen reader reads the text line by line.
    browser->setTextInteractionFlags(browser->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    // Every link is weighed here: the pages' own are followed, a web page or our mail goes to the desktop.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpViewer::follow);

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
    // contents_ is set by showPlace, so before the first showPlace this button loads an empty URL.
    connect(contentsButton, &QPushButton::clicked, this, [this] { browser->setSource(contents_); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QWidget::setEnabled);
    // The title follows the page's own title and falls back to the default when a page has none.
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Palīdzība") : title);
    });
}

void HelpViewer::showPlace(const QUrl& contents, const QUrl& place, QWidget* owner)
{
    // contents must be a local file URL, because its folder comes from toLocalFile. The folder is
    // set before setSource, so the first page is already checked against the new folder.
    contents_ = contents;
    browser->setFolder(QFileInfo(contents.toLocalFile()).absolutePath());
    belongTo(owner);
    browser->setSource(place);
    show();
    // Raising and activating bring an already open window to the front, and the focus goes to the
    // text for its keys and screen readers.
    raise();
    activateWindow();
    browser->setFocus();
}

void HelpViewer::follow(const QUrl& link)
{
    // Links resolve against the current page. A local file is shown here, where loadResource still
    // applies the folder check. Any other link goes to the desktop only if isLinkForTheDesktop
    // allows it, and is otherwise dropped without a word.
    const QUrl url = link.isRelative() ? browser->source().resolved(link) : link;
    if (url.isLocalFile())
        browser->setSource(url);
    else if (isLinkForTheDesktop(url, mailboxes_))
        QDesktopServices::openUrl(url);
}

void HelpViewer::belongTo(QWidget* owner)
{
    // The same owner returns early, so its filter is never installed twice.
    if (parentWidget() == owner)
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // The window flags are passed on so the help stays a separate dialog window. setParent hides
    // the widget, which is why eventFilter shows it again.
    setParent(owner, windowFlags());
    if (owner)
        owner->installEventFilter(this);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    // Only a hide of the current owner while the help is on screen matters. The help then moves to
    // the window of the owner's parent and keeps its place on screen. An owner with no parent
    // leaves the help as it is.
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
