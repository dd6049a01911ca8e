// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own help window: the HTML pages of a help folder, shown offline, with back, forward and the
// contents.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

#include <optional>

class QPushButton;

namespace velmora {

// The longest file the help loads: its pages and pictures are a few kilobytes each.
constexpr qint64 kHelpFileLimit = 8 << 20;

// What the help window may load of `url`: a regular file inside `folder` (once links and ".." are followed) of at
// most kHelpFileLimit bytes. Anything else (another place, a folder, a pipe, a device, a larger file) gives
// nothing, without waiting on it: help pages come with a game folder, and a game folder may come from anyone.
std::optional<QByteArray> loadHelpFile(const QString& folder, const QUrl& url);

// Whether a link of a help page is the desktop's to open: a web page, or a mail to one of `mailboxes`.
bool isLinkForTheDesktop(const QUrl& url, const QStringList& mailboxes);

// The help's text: it loads nothing but what loadHelpFile allows from the folder of the page it was given.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    void setFolder(const QString& folder) { folder_ = folder; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString folder_;
};

// A dialog, so that desktops keep it in front of the window it belongs to; never modal.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows `place` (a page, with an anchor where the topic begins) in front of `owner`. A modal window blocks
    // every window that is not its own, so the help becomes a window of `owner`, modal or not; when `owner`
    // hides, the help stays open in front of the window `owner` belongs to. "Saturs" leads to `contents`.
    void showPlace(const QUrl& contents, const QUrl& place, QWidget* owner);
    // The mailboxes of the game's own whose mail links the desktop may open; every other mail link is ignored.
    void setOwnMailboxes(const QStringList& mailboxes) { mailboxes_ = mailboxes; }

    HelpBrowser* browser;
    QPushButton* backButton;
    QPushButton* forwardButton;
    QPushButton* contentsButton;
    QPushButton* closeButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void belongTo(QWidget* owner);
    void follow(const QUrl& link);

    QUrl contents_;
    QStringList mailboxes_;
};

} // namespace velmora
