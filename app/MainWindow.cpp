// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls at their places, its menu, its pictures and its two timers.
#include "app/MainWindow.h"

#include "app/BuiltInPictures.h"
#include "game/Help.h"
#include "platform/WindowFrame.h"
#include "platform/Labels.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/Sparkle.h"
#include "platform/LedClock.h"
#include "platform/LedDisplay.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// The client area has a fixed size; the backdrop is stretched to it, and every control is placed
// in these logical pixels.
constexpr int kClientWidth = 622;
constexpr int kClientHeight = 340;

// Top-left corners of answers 1 to 4: two across, two down.
constexpr QPoint kAnswerPlaces[4] = {{45, 247}, {300, 247}, {45, 300}, {300, 300}};

template <class Label>
Label* makeLabel(QWidget* parent, const QString& hint = {})
{
    auto* label = new Label(parent);
    // Plain text, so that captions read from question files are never treated as rich text.
    label->setTextFormat(Qt::PlainText);
    if (!hint.isEmpty()) {
        label->setToolTip(hint);
        // Tooltips stay for ten seconds instead of Qt's default time.
        label->setToolTipDuration(10000);
    }
    return label;
}

// A picture that takes a click, and a key that does the same; a screen reader calls it by its hint.
ClickableLabel* makePicture(QWidget* parent, QPoint place, ClickablePicture which)
{
    auto* picture = makeLabel<ClickableLabel>(parent, qs(hintOf(which)));
    picture->move(place);
    picture->setCursor(Qt::PointingHandCursor);
    // Qt's function-key values are consecutive, so function key 1 gives F1 and function key 3
    // gives F3.
    picture->setShortcut(QKeySequence(Qt::Key_F1 + functionKeyOf(which) - 1));
    return picture;
}

// As on the desktop's transparent pictures, the colour of the lower-left pixel is left out. A picture of fewer
// pixels than the screen shows is scaled smoothly, with that colour made transparent first so that it leaves
// no fringe.
QPixmap aidPicture(const QImage& image, qreal dpr)
{
    if (image.isNull())
        return {};
    // The key colour is compared without its alpha bits. The drawn aid icons have black corners,
    // so for them black is the colour left out.
    const QRgb key = image.pixel(0, image.height() - 1) & RGB_MASK;
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    // The picture is upscaled only when it holds fewer device pixels per logical pixel than the
    // screen. A 60 × 40 file at ratio 1 on a ratio-2 screen becomes 120 × 80 at ratio 2. A drawn
    // icon already made at the screen's ratio is kept as it is.
    if (keyed.devicePixelRatio() < dpr) {
        const QSize size = keyed.deviceIndependentSize().toSize();
        keyed = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(qRound(size.width() * dpr), qRound(size.height() * dpr), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        keyed.setDevicePixelRatio(dpr);
    }
    return QPixmap::fromImage(keyed);
}

// The backdrop fills the window whatever its size: stretched here, once, as a label that stretches its picture
// itself would at its first paint, keeping two more copies of it for its paints. Kept in the picture's own
// format, so that a bitmap's three bytes a pixel stay three.
QPixmap stretched(QImage image, QSize size, qreal dpr)
{
    // At ratio 1.5, for example, 622 × 340 gives 933 × 510 device pixels.
    const QSize pixels = size * dpr;
    // A picture that already has that size, such as the backdrop drawn at this ratio, is not
    // scaled again.
    if (!image.isNull() && image.size() != pixels) {
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(dpr);
    }
    // NoFormatConversion keeps the image's own pixel format instead of converting it for display.
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

} // namespace

MainWindow::MainWindow(Game& game, QWidget* parent) : QMainWindow(parent), game_(game)
{
    // With no maximise button, and the size fixed below, the window keeps one size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    backdrop = new QLabel(client);
    backdrop->setGeometry(0, 0, kClientWidth, kClientHeight);
    backdrop->setAccessibleName(QStringLiteral("Fona attēls"));

    fiftyFiftyPicture = makePicture(client, {288, 25}, ClickablePicture::FiftyFiftyPicture);
    phonePicture = makePicture(client, {352, 25}, ClickablePicture::PhonePicture);
    audiencePicture = makePicture(client, {416, 25}, ClickablePicture::AudiencePicture);

    questionLabel = makeLabel<QLabel>(client, QStringLiteral("Jautājums, uz kuru jādod atbilde"));
    questionLabel->setGeometry(16, 120, 390, 101);
    questionLabel->setWordWrap(true);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (std::size_t k = 0; k < 4; ++k) {
        answerLabels[k] = makeLabel<ClickableLabel>(client, QStringLiteral("Viena atbilde ir pareiza"));
        answerLabels[k]->move(kAnswerPlaces[k]);
        answerLabels[k]->setCursor(Qt::PointingHandCursor);
        answerLabels[k]->setFocusPolicy(Qt::StrongFocus);
        // Focus on an answer, whether from a click, a key or focusAnswer, is reported to the
        // course through eventFilter.
        answerLabels[k]->installEventFilter(this);
        // k is captured by value, so each label answers with its own number from 1 to 4.
        connect(answerLabels[k], &ClickableLabel::clicked, this,
                [this, k] { handle([this, k] { game_.course().answer(static_cast<int>(k) + 1); }); });
    }

    for (int k = 1; k <= kRungCount; ++k) {
        // The ladder is indexed from 1 to kRungCount, while rungLabels is indexed from 0.
        QLabel* rung = makeLabel<QLabel>(client, qs(game_.view().ladder[k].hint));
        rungLabels[static_cast<std::size_t>(k - 1)] = rung;
    }

    countdownCaption = makeLabel<EmbossedLabel>(client);
    countdownCaption->move(17, 16);

    secondsDisplay = new LedDisplay(client);
    secondsDisplay->setGeometry(40, 40, 56, 30);
    secondsDisplay->setCells(3);
    secondsDisplay->setAlignment(LedDisplay::Alignment::RightJustified);
    secondsDisplay->setColors({QColor(0, 255, 0), QColor(0, 128, 0), Qt::black});
    secondsDisplay->setAccessibleName(QStringLiteral("Atlikušās sekundes"));

    friendSuggestion = makeLabel<QLabel>(client);
    friendSuggestion->move(184, 8);
    friendSuggestion->hide();

    moneyBag = makePicture(client, {595, 330}, ClickablePicture::MoneyBag);
    // The same size as the drawn money bag, 25 × 25.
    moneyBag->resize(25, 25);

    clock = new LedClock(client);
    clock->setGeometry(536, 0, 84, 25);
    clock->setTransparent(true);
    clock->setColors({QColor(0, 255, 0), QColor(0, 0, 128), Qt::black});

    connect(fiftyFiftyPicture, &ClickableLabel::clicked, this, [this] { handle([this] { game_.course().fiftyFifty(); }); });
    connect(phonePicture, &ClickableLabel::clicked, this, [this] { handle([this] { game_.course().phoneAFriend(); }); });
    connect(audiencePicture, &ClickableLabel::clicked, this, [this] { handle([this] { game_.course().askTheAudience(); }); });
    connect(moneyBag, &ClickableLabel::clicked, this, [this] { handle([this] { game_.course().takeTheMoney(); }); });

    // The two timers are started and stopped only in refresh, from what the countdown and the
    // course report.
    countdownTimer = new QTimer(this);
    countdownTimer->setInterval(1000);
    connect(countdownTimer, &QTimer::timeout, this, [this] { handle([this] { game_.course().countdownTick(); }); });
    pauseTimer = new QTimer(this);
    pauseTimer->setInterval(700);
    connect(pauseTimer, &QTimer::timeout, this, [this] { handle([this] { game_.course().pauseEnded(); }); });

    frame = new WindowFrame(this, QStringLiteral("Software\\Korvel 6\\Velmora"));
    // The secondary windows' stores lie beside this one, so this clears theirs too.
    frame->removeLeftoverTemporaries();
    frame->setTopmost(true);
    buildMenu();

    // The rung labels are placed and the sparkles made only after the menu is built. Each sparkle
    // sits at its rung's corner.
    for (int k = 1; k <= kRungCount; ++k) {
        const Rung& rung = game_.view().ladder[k];
        rungLabels[static_cast<std::size_t>(k - 1)]->move(rung.left, rung.top);
        sparkles[static_cast<std::size_t>(k - 1)] = new Sparkle(client, QPoint(rung.left, rung.top));
    }
    // The saved frame state is restored before the size is fixed. The size then follows from the
    // client area plus the menu bar, and setFixedSize stops the user from resizing the window.
    frame->restore();
    adjustSize();
    setFixedSize(sizeHint());
    centreOnScreen(*this);
    // The first refresh draws the pictures and sets every control from the game's state.
    refresh();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    QMenu* gameMenu = menuBar()->addMenu(QStringLiteral("Spēle"));
    // The Stop item is re-checked each time the menu opens, so it matches the course even if a
    // timer changed the state.
    connect(gameMenu, &QMenu::aboutToShow, this, [this] { stopItem->setEnabled(game_.course().running()); });
    newGameItem = gameMenu->addAction(QStringLiteral("Jauna"), this, [this] { handle([this] { game_.requestNewGame(); }); });
    newGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    resultsItem = gameMenu->addAction(QStringLiteral("&Miljonāri"), this, [this] { handle([this] { game_.openResults(); }); });
    resultsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    stopItem = gameMenu->addAction(QStringLiteral("Apturēt"), this, [this] {
        // Checked again at trigger time, so a stop never reaches a course that is not running.
        if (game_.course().running())
            handle([this] { game_.course().stop(); });
    });
    stopItem->setShortcut(QKeySequence(Qt::Key_Escape));
    stopItem->setEnabled(false);
    gameMenu->addSeparator();
    // Exit goes through close, and so through closeEvent and its canClose check, like the title
    // bar's close button.
    exitItem = gameMenu->addAction(QStringLiteral("Iziet"), this, &QWidget::close);
    exitItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    menuBar()->addSeparator();

    QMenu* optionsMenu = menuBar()->addMenu(QStringLiteral("&Opcijas"));
    optionsMenu->menuAction()->setToolTip(QStringLiteral("Ziņas par autoru utt."));
    optionsItem = optionsMenu->addAction(QStringLiteral("&Uzstādījumi"), this, [this] { handle([this] { game_.openOptions(); }); });
    optionsMenu->addSeparator();
    questionCountItem = optionsMenu->addAction(QStringLiteral("&Jautājumu skaits"), this, [this] { handle([this] { game_.openQuestionCounts(); }); });
    addQuestionItem = optionsMenu->addAction(QStringLiteral("&Pievienot jautājumu"), this,
                                            [this] { handle([this] { game_.openAddQuestion(); }); });
    menuBar()->addSeparator();
    menuBar()->addSeparator();
    menuBar()->addSeparator();

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Palīdzība"));
    helpItem = helpMenu->addAction(QStringLiteral("&Palīdzība"), this, [this] { handle([this] { game_.helpLinks().openHelp(kHelpContents); }); });
    helpMenu->addSeparator();
    questionFilesItem = helpMenu->addAction(QStringLiteral("Jauni jautājumu faili"), this, [this] { handle([this] { game_.helpLinks().openQuestionFilesPage(); }); });
    helpMenu->addSeparator();
    homePageItem = helpMenu->addAction(QStringLiteral("Skatīt  &WWW lapu"), this, [this] { handle([this] { game_.helpLinks().openHomePage(); }); });
    mailItem = helpMenu->addAction(QStringLiteral("&Sūtīt @ pastu"), this, [this] { handle([this] { game_.helpLinks().mailAuthor(); }); });
    helpMenu->addSeparator();
    aboutItem = helpMenu->addAction(QStringLiteral("P&ar ..."), this, [this] { handle([this] { game_.openAbout(); }); });
    menuBar()->addSeparator();
    auto* f1 = new QAction(this);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    // The F1 topic is chosen when the key is pressed, from where the mouse is.
    connect(f1, &QAction::triggered, this, [this] { handle([this] { game_.helpLinks().openHelp(helpTopic()); }); });
    addAction(f1);
}

int MainWindow::helpTopic() const
{
    // The question's topic applies only while the question is visible and under the mouse;
    // otherwise the main window's topic is used.
    return questionLabel->isVisible() && questionLabel->underMouse() ? kHelpQuestion : kHelpMainWindow;
}

void MainWindow::drawPictures()
{
    const qreal dpr = devicePixelRatioF();
    // newResolution is true when the device pixel ratio differs from the last drawing, for example
    // after the window moves to a screen with another scale.
    const bool newResolution = std::exchange(picturesDpr_, dpr) != dpr;
    const PictureSet& pictures = game_.pictures();
    const auto changed = [&](PictureId id) {
        int& drawn = pictureRevisions_[static_cast<std::size_t>(id)];
        const int revision = pictures[id].revision;
        // A picture is redrawn when its revision differs from the one last drawn or when the ratio
        // has changed. With revision 3 and 2 last drawn, it is redrawn and 3 is stored.
        return std::exchange(drawn, revision) != revision || newResolution;
    };
    // Drawn when a game first shows it: between games it is hidden, and a start shows no game.
    if (game_.view().moneyBagShown && std::exchange(moneyBagDpr_, dpr) != dpr)
        moneyBag->setPixmap(QPixmap::fromImage(pictures::moneyBag(dpr)));
    if (changed(PictureId::Backdrop))
        backdrop->setPixmap(stretched(pictures::shown(PictureId::Backdrop, pictures.bytes(PictureId::Backdrop), dpr),
                                      backdrop->size(), dpr));

    const std::pair<PictureId, ClickableLabel*> aids[] = {
        {PictureId::FiftyFifty, fiftyFiftyPicture}, {PictureId::Phone, phonePicture}, {PictureId::Audience, audiencePicture}};
    for (const auto& [id, label] : aids) {
        if (!changed(id))
            continue;
        const QPixmap pixmap = aidPicture(pictures::shown(id, pictures.bytes(id), dpr), dpr);
        label->setPixmap(pixmap);
        // The label takes the picture's logical size: 120 × 80 device pixels at ratio 2 gives a 60
        // × 40 label.
        label->resize(pixmap.deviceIndependentSize().toSize());
    }
}

void MainWindow::handle(const std::function<void()>& handler)
{
    // Every user action runs its handler first and then refresh, so the window always shows the
    // state the game has just left.
    handler();
    refresh();
}

void MainWindow::refresh()
{
    const MainWindowView& main = game_.view();
    const GameCourse& course = game_.course();
    // Pictures come first, and each is redrawn only if its revision or the ratio changed.
    drawPictures();
    frame->setTitle(qs(main.title));
    frame->setScrolling(main.titleScrolling);

    questionLabel->setText(qs(main.question.caption));
    questionLabel->setFont(toQFont(main.question.font));
    setTextColor(questionLabel, main.question.font.color);
    questionLabel->setVisible(main.question.visible);

    for (std::size_t k = 0; k < 4; ++k) {
        const AnswerLabel& answer = main.answers[k];
        ClickableLabel* label = answerLabels[k];
        label->setText(qs(answer.caption));
        label->setFont(toQFont(answer.font));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(answer.font.color));
        palette.setColor(QPalette::Window, toQColor(answer.color));
        label->setPalette(palette);
        label->setAutoFillBackground(!answer.transparent);
        // A hidden text is laid out when it is shown again: laying it out loads its font, and between games
        // most of this window is hidden.
        if (answer.visible) {
            label->adjustSize();
            label->show();
        }
    }
    // The keys' answer takes the focus before any answer is hidden, so that the focus never passes through a
    // hidden one on its way, and a screen reader hears only where it lands.
    focusAnswer();
    for (std::size_t k = 0; k < 4; ++k)
        if (!main.answers[k].visible)
            answerLabels[k]->hide();

    for (int k = 1; k <= kRungCount; ++k) {
        QLabel* label = rungLabels[static_cast<std::size_t>(k - 1)];
        const Rung& rung = main.ladder[k];
        const FontData font = rung.shownFont(game_.pixelsPerInch());
        label->setText(qs(rung.caption));
        // Qt tells screen readers of every setting, changed or not; only a change is worth hearing. The name
        // carries the state as well, since a screen reader reviewing the window reads names alone.
        const QString state = qs(rungStateText(rung, course.playedForRung() == k));
        // A rung with a state is named "caption: state"; without a state, its name is just the
        // trimmed caption.
        const QString name = qs(rung.caption).trimmed() + (state.isEmpty() ? QString() : QStringLiteral(": ") + state);
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
        if (label->accessibleDescription() != state)
            label->setAccessibleDescription(state);
        label->setFont(toQFont(font));
        setTextColor(label, font.color);
        label->move(rung.left, rung.top);
        // As with the answers, a hidden ladder is not laid out, so its fonts are not loaded
        // between games.
        if (main.ladder.visible)
            label->adjustSize();
        label->setVisible(main.ladder.visible);
    }

    fiftyFiftyPicture->setVisible(main.fiftyFiftyShown);
    phonePicture->setVisible(main.phoneShown);
    audiencePicture->setVisible(main.audienceShown);
    // The horizontal position is fixed at 595; only the top comes from the view.
    moneyBag->move(595, main.moneyBagTop);
    moneyBag->setVisible(main.moneyBagShown);
    // Raised so that it stays above the ladder's labels and sparkles.
    moneyBag->raise();

    countdownCaption->setText(qs(main.countdownCaption.caption));
    countdownCaption->setFont(toQFont(main.countdownCaption.font));
    setTextColor(countdownCaption, main.countdownCaption.font.color);
    countdownCaption->setEnabled(main.countdownCaptionEnabled);
    if (main.countdownCaption.visible)
        countdownCaption->adjustSize();
    countdownCaption->setVisible(main.countdownCaption.visible);
    secondsDisplay->setText(qs(game_.countdown().shown()));
    secondsDisplay->setVisible(main.secondsShown);
    clock->setVisible(main.clockShown);
    friendSuggestion->setText(qs(main.friendSuggestion));

    stopItem->setEnabled(game_.course().running());
    stopItem->setVisible(main.stopItemShown);

    // A timer is started only when stopped and stopped only when running. Calling start on an
    // active QTimer restarts its interval, so repeated refreshes would otherwise keep delaying the
    // tick.
    const auto run = [](QTimer* timer, bool running) {
        if (running && !timer->isActive())
            timer->start();
        else if (!running && timer->isActive())
            timer->stop();
    };
    run(countdownTimer, game_.countdown().running());
    run(pauseTimer, course.pauseRunning());
}

void MainWindow::focusAnswer()
{
    const int k = game_.view().focusedAnswer;
    // An index outside 1 to 4 means that no answer has the focus.
    if (k < 1 || k > 4) {
        // Outside a game the answers go, and the focus with them, not from one to the next.
        if (QWidget* focused = focusWidget(); focused && std::find(answerLabels.begin(), answerLabels.end(), focused) != answerLabels.end())
            focused->clearFocus();
        return;
    }
    ClickableLabel* label = answerLabels[static_cast<std::size_t>(k - 1)];
    // The focus is set only on a visible label that does not already have it, so no extra FocusIn
    // reaches the event filter.
    if (label->isVisible() && focusWidget() != label)
        label->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the course's focused answer the same as the focused widget, however the focus arrived.
    if (event->type() == QEvent::FocusIn) {
        for (std::size_t k = 0; k < 4; ++k)
            if (watched == answerLabels[k])
                game_.course().focusAnswer(static_cast<int>(k) + 1);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::startSparkle(int rung)
{
    // Rungs outside 1 to kRungCount are ignored.
    if (rung >= 1 && rung <= kRungCount) {
        Sparkle* sparkle = sparkles[static_cast<std::size_t>(rung - 1)];
        // Raised above its rung's label so that it shows over the caption.
        sparkle->raise();
        sparkle->start();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Unmodified function keys reach the course as numbers: F5 becomes 5.
    if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F35 && event->modifiers() == Qt::NoModifier) {
        const int functionKey = event->key() - Qt::Key_F1 + 1;
        handle([this, functionKey] { game_.course().functionKey(functionKey); });
        return;
    }
    // Arrows on the keypad carry KeypadModifier, so they are accepted as well.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Left: case Qt::Key_Up:
            handle([this] { game_.course().moveAnswerFocus(-1); });
            return;
        case Qt::Key_Right: case Qt::Key_Down:
            handle([this] { game_.course().moveAnswerFocus(1); });
            return;
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space:
            // Pressed on the focused answer, the label takes the key itself; this is for a window without one.
            handle([this] { game_.course().answer(game_.view().focusedAnswer); });
            return;
        default: break;
        }
    }
    const QString text = event->text();
    // A single printable ASCII character from 32 to 126. Pressing "b", for example, passes 'b' to
    // the course.
    const bool printable = text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127;
    // Keys pressed with Ctrl or Alt are left to Qt and its shortcuts.
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const char key = static_cast<char>(text[0].unicode());
        handle([this, key] { game_.course().answerKey(key); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Once a close has gone through, any later close event is accepted without asking the course
    // or saving again.
    if (closed_) {
        event->accept();
        return;
    }
    // When the course refuses to close, the window stays open, and refresh shows whatever state
    // the course has left.
    if (!game_.course().canClose()) {
        event->ignore();
        refresh();
        return;
    }
    closed_ = true;
    // The game is closed before the frame saves its state, and closed_ is set first, so a close
    // event arriving meanwhile is simply accepted.
    game_.close();
    frame->save();
    event->accept();
}

} // namespace velmora
