// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window behaviours beyond Qt's own: remembered position, scrolling title, snapping to screen edges, topmost.
#include "platform/WindowFrame.h"

#include "settings/AtomicFile.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

// The gap between the end of the title and its next start while scrolling; its length is part of
// tick's modulus.
const QString Blanks = QStringLiteral("     ");

// A store's rewrite in progress: "<name>.conf." and six letters or digits.
bool isStoreTemporary(std::string_view name)
{
    // "Velmora.conf.yhsJsj" qualifies; the size test needs at least one character before ".conf.",
    // so a 13-character minimum.
    constexpr std::string_view kConf = ".conf.";
    constexpr std::size_t kSuffix = 6;
    if (name.size() < 1 + kConf.size() + kSuffix)
        return false;
    const std::string_view suffix = name.substr(name.size() - kSuffix);
    return name.substr(name.size() - kSuffix - kConf.size(), kConf.size()) == kConf
        && suffix.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
               == std::string_view::npos;
}

// `inward` is +1 for a left or top edge and -1 for a right or bottom one.
bool nearEdge(int windowEdge, int screenEdge, int inward)
{
    // Positive when the window edge lies inside the screen. A left edge at x=7 on a screen
    // starting at 0 gives 7 and snaps; a right edge at 1925 against 1920 gives -5 and does not, at
    // 1924 it gives -4 and does.
    const int inside = (windowEdge - screenEdge) * inward;
    return inside > -5 && inside < 10;
}

} // namespace

WindowFrame::WindowFrame(QWidget* window, const QString& keyPath)
    : QObject(window), window_(window), timer_(new QTimer(this)), title_(window->windowTitle())
{
    // Slashes and backslashes both separate and empty parts are dropped: "Software\\A\\B\\C" gives
    // organisation "A" and application "B/C"; a key of just "Software" leaves organisation_ empty,
    // which turns restore, save and the clean-up off.
    QStringList parts = QString(keyPath).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (!parts.isEmpty()) {
        organisation_ = parts.takeFirst();
        application_ = parts.join(QLatin1Char('/'));
    }
    // Created stopped; only setTitle and setScrolling start it.
    timer_->setInterval(kDefaultScrollMs);
    connect(timer_, &QTimer::timeout, this, &WindowFrame::tick);
    // Lets eventFilter see the window's Move events for edge snapping.
    window->installEventFilter(this);
}

void WindowFrame::restore()
{
    if (organisation_.isEmpty())
        return;
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, organisation_, application_);
    if (s.status() != QSettings::NoError)
        return;
    const QRect outer = window_->frameGeometry();
    // Stored sizes are outer ones, so the frame's extra size is taken off before resizing the
    // client area; a missing Width or Height falls back to the current outer value.
    const QSize frame = outer.size() - window_->size();
    const auto value = [&s](const char* key, int builtIn) { return s.value(QLatin1String(key), builtIn).toInt(); };
    if (s.contains(QStringLiteral("Width")) || s.contains(QStringLiteral("Height")))
        window_->resize(value("Width", outer.width()) - frame.width(), value("Height", outer.height()) - frame.height());
    if (s.contains(QStringLiteral("X")) || s.contains(QStringLiteral("Y")))
        window_->move(value("X", outer.x()), value("Y", outer.y()));
    // Only the full-screen bit is switched, keeping the window's other state flags.
    if (s.contains(QStringLiteral("FullScreen")))
        window_->setWindowState(s.value(QStringLiteral("FullScreen")).toBool()
                                    ? window_->windowState() | Qt::WindowFullScreen
                                    : window_->windowState() & ~Qt::WindowFullScreen);
}

void WindowFrame::save() const
{
    if (organisation_.isEmpty())
        return;
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, organisation_, application_);
    if (s.status() != QSettings::NoError || !s.isWritable())
        return;
    const QRect outer = window_->frameGeometry();
    const std::pair<QString, int> values[] = {{QStringLiteral("Width"), outer.width()},
                                              {QStringLiteral("Height"), outer.height()},
                                              {QStringLiteral("X"), outer.x()},
                                              {QStringLiteral("Y"), outer.y()},
                                              {QStringLiteral("FullScreen"), window_->isFullScreen() ? 1 : 0}};
    // A window closed where it was opened changes nothing, and the store is rewritten only for a change.
    bool changed = false;
    for (const auto& [key, value] : values) {
        bool number = false;
        // A missing or non-numeric stored value fails the number check and is written again.
        if (s.value(key).toInt(&number) == value && number)
            continue;
        s.setValue(key, value);
        changed = true;
    }
    if (changed)
        s.sync();
}

void WindowFrame::removeLeftoverTemporaries() const
{
    namespace fs = std::filesystem;
    if (organisation_.isEmpty())
        return;
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, organisation_, application_);
    // A store whose file name is not an absolute path gives no folder to scan, so nothing is
    // removed.
    if (s.format() != QSettings::NativeFormat || !QFileInfo(s.fileName()).isAbsolute())
        return;
    const fs::path folder = files::pathFromUtf8(QFileInfo(s.fileName()).absolutePath().toStdString());
    const auto minuteAgo = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    // An error opening or stepping through the folder ends the scan silently.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isStoreTemporary(files::utf8FromPath(it->path().filename())))
            continue;
        std::error_code ignored;
        // A regular file younger than a minute is kept; links, folders and older files matching
        // the name are removed, remove_all taking a link itself away.
        const bool file = it->is_regular_file(ignored) && !it->is_symlink(ignored);
        if (file && it->last_write_time(ignored) > minuteAgo)
            continue;
        fs::remove_all(it->path(), ignored);
    }
}

void WindowFrame::setTitle(const QString& title)
{
    if (title == title_)
        return;
    title_ = title;
    // A new title starts again from its first character, and restarting the timer gives that first
    // view a full interval.
    offset_ = 0;
    if (scrolling_)
        timer_->start();
    showTitle();
}

void WindowFrame::setScrolling(bool on)
{
    if (on == scrolling_)
        return;
    scrolling_ = on;
    offset_ = 0;
    if (on)
        timer_->start();
    else
        timer_->stop();
    showTitle();
}

void WindowFrame::setScrollInterval(int ms)
{
    // Applies to a running timer too.
    timer_->setInterval(ms);
}

QString WindowFrame::shownTitle() const
{
    if (!scrolling_)
        return title_;
    const QString loop = title_ + Blanks;
    // Title "ABC" at offset 2: the loop "ABC" plus five blanks becomes its text from index 2 on
    // followed by "AB".
    return loop.mid(offset_) + loop.left(offset_);
}

void WindowFrame::tick()
{
    if (!scrolling_)
        return;
    // For "ABC" the offset runs 0 to 7 and wraps to 0, one full turn of the title and its gap.
    offset_ = (offset_ + 1) % int(title_.size() + Blanks.size());
    showTitle();
}

// A screen reader is given the whole title, which changes only with the title, not with each step of the rotation.
void WindowFrame::showTitle()
{
    window_->setWindowTitle(shownTitle());
    // Set only on a change, so the rotation's steps raise no accessibility updates.
    if (window_->accessibleName() != title_)
        window_->setAccessibleName(title_);
}

void WindowFrame::setTopmost(bool on)
{
    const bool shown = window_->isVisible();
    // Changing window flags hides a shown widget in Qt, so it is shown again only if it was
    // visible before.
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        window_->show();
}

QRect WindowFrame::snapToScreen(const QRect& window, const QRect& screen)
{
    QRect r = window;
    // One past the last pixel, unlike QRect::right(). On a 1920-wide screen a 400-wide window at
    // x=1512 ends at 1912, 8 px inside, and moves to x=1520.
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    // Left wins over right and top over bottom; the axes are snapped independently.
    if (nearEdge(r.x(), screen.x(), 1))
        r.moveLeft(screen.x());
    else if (nearEdge(r.x() + r.width(), screenRight, -1))
        r.moveLeft(screenRight - r.width());
    if (nearEdge(r.y(), screen.y(), 1))
        r.moveTop(screen.y());
    else if (nearEdge(r.y() + r.height(), screenBottom, -1))
        r.moveTop(screenBottom - r.height());
    return r;
}

// Qt reports a drag only after each step, so the window is pulled flush right after the step that came close.
bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden, maximised and full-screen windows are never moved; the available geometry leaves out
    // task bars and docks.
    if (watched == window_ && event->type() == QEvent::Move && !snapping_ && window_->isVisible()
        && !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && window_->screen()) {
        const QRect outer = window_->frameGeometry();
        const QRect snapped = snapToScreen(outer, window_->screen()->availableGeometry());
        if (snapped != outer) {
            // The move below raises another Move event; the flag keeps that one from snapping
            // again.
            snapping_ = true;
            window_->move(snapped.topLeft());
            snapping_ = false;
        }
    }
    // The event always goes on to the window; nothing is swallowed.
    return QObject::eventFilter(watched, event);
}

void centreOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize outer = window.frameGeometry().size();
        // With no primary screen the window stays put. On a 1920-wide screen a 400-wide window
        // goes to x = 960 - 200 = 760.
        window.move(area.width() / 2 - outer.width() / 2, area.height() / 2 - outer.height() / 2);
    }
}

} // namespace velmora
