// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own help window: the HTML pages of a help folder, shown offline, with back, forward and the
// contents.
#pragma once

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace velmora {

// A dialog, so that desktops keep it in front of the window it belongs to; never modal.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows `place` (a page, with an anchor where the topic begins) in front of `owner`. A modal window blocks
    // every window that is not its own, so the help becomes a window of `owner`, modal or not; when `owner`
    // hides, the help stays open in front of the window `owner` belongs to. "Saturs" leads to `contents`.
    void showPlace(const QUrl& contents, const QUrl& place, QWidget* owner);

    QTextBrowser* browser;
    QPushButton* backButton;
    QPushButton* forwardButton;
    QPushButton* contentsButton;
    QPushButton* closeButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void belongTo(QWidget* owner);

    QUrl contents_;
};

} // namespace velmora
