// The main window: its controls at their places, its menu, its pictures and its two timers.
#include "app/MainWindow.h"

#include "app/BuiltInPictures.h"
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

namespace velmora {

namespace {

constexpr int kClientWidth = 622;
constexpr int kClientHeight = 340;

constexpr QPoint kAnswerPlaces[4] = {{45, 247}, {300, 247}, {45, 300}, {300, 300}};

template <class Label>
Label* MakeLabel(QWidget* parent, const QString& hint = {})
{
    auto* label = new Label(parent);
    label->setTextFormat(Qt::PlainText);
    if (!hint.isEmpty()) {
        label->setToolTip(hint);
        label->setToolTipDuration(10000);
    }
    return label;
}

// A picture that takes a click, and a key that does the same; a screen reader calls it by its hint.
ClickableLabel* MakePicture(QWidget* parent, QPoint place, ClickablePicture which)
{
    auto* picture = MakeLabel<ClickableLabel>(parent, qs(hintOf(which)));
    picture->move(place);
    picture->setCursor(Qt::PointingHandCursor);
    picture->setShortcut(QKeySequence(Qt::Key_F1 + functionKeyOf(which) - 1));
    return picture;
}

// As on the desktop's transparent pictures, the colour of the lower-left pixel is left out. A picture of fewer
// pixels than the screen shows is scaled smoothly, with that colour made transparent first so that it leaves
// no fringe.
QPixmap AidPicture(const QImage& image, qreal dpr)
{
    if (image.isNull())
        return {};
    const QRgb key = image.pixel(0, image.height() - 1) & RGB_MASK;
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    if (keyed.devicePixelRatio() < dpr) {
        const QSize size = keyed.deviceIndependentSize().toSize();
        keyed = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(qRound(size.width() * dpr), qRound(size.height() * dpr), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        keyed.setDevicePixelRatio(dpr);
    }
    return QPixmap::fromImage(keyed);
}

} // namespace

MainWindow::MainWindow(LuckyGame& game, QWidget* parent) : QMainWindow(parent), game_(game)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Image1 = new QLabel(client);
    Image1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Image1->setScaledContents(true);
    Image1->setAccessibleName(QStringLiteral("Fona attēls"));

    FiftyFiftyPicture = MakePicture(client, {288, 25}, ClickablePicture::FiftyFiftyPicture);
    PhonePicture = MakePicture(client, {352, 25}, ClickablePicture::PhonePicture);
    AudiencePicture = MakePicture(client, {416, 25}, ClickablePicture::AudiencePicture);

    QuestLabel = MakeLabel<QLabel>(client, QStringLiteral("Jautājums, uz kuru jādod atbilde"));
    QuestLabel->setGeometry(16, 120, 390, 101);
    QuestLabel->setWordWrap(true);
    QuestLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (std::size_t k = 0; k < 4; ++k) {
        AnswLabels[k] = MakeLabel<ClickableLabel>(client, QStringLiteral("Viena atbilde ir pareiza"));
        AnswLabels[k]->move(kAnswerPlaces[k]);
        AnswLabels[k]->setCursor(Qt::PointingHandCursor);
        connect(AnswLabels[k], &ClickableLabel::clicked, this,
                [this, k] { handle([this, k] { game_.AnswerClick(static_cast<int>(k) + 1); }); });
    }

    for (int k = 1; k <= kRungCount; ++k) {
        QLabel* rung = MakeLabel<QLabel>(client, qs(game_.Main.Ladder[k].hint));
        LadderLabels[static_cast<std::size_t>(k - 1)] = rung;
    }

    Lab16 = MakeLabel<EmbossedLabel>(client);
    Lab16->move(17, 16);

    SecondsLabel = new LedDisplay(client);
    SecondsLabel->setGeometry(40, 40, 56, 30);
    SecondsLabel->setCells(3);
    SecondsLabel->setAlignment(LedDisplay::Alignment::RightJustified);
    SecondsLabel->setColors({QColor(0, 255, 0), QColor(0, 128, 0), Qt::black});
    SecondsLabel->setAccessibleName(QStringLiteral("Atlikušās sekundes"));

    L17 = MakeLabel<QLabel>(client);
    L17->move(184, 8);
    L17->hide();

    Im = MakePicture(client, {595, 330}, ClickablePicture::MoneyBag);
    Im->resize(25, 25);

    VrClock1 = new LedClock(client);
    VrClock1->setGeometry(536, 0, 84, 25);
    VrClock1->setTransparent(true);
    VrClock1->setColors({QColor(0, 255, 0), QColor(0, 0, 128), Qt::black});

    connect(FiftyFiftyPicture, &ClickableLabel::clicked, this, [this] { handle([this] { game_.FiftyImage_bClick(); }); });
    connect(PhonePicture, &ClickableLabel::clicked, this, [this] { handle([this] { game_.PhoneImage_bClick(); }); });
    connect(AudiencePicture, &ClickableLabel::clicked, this, [this] { handle([this] { game_.HalImage_bClick(); }); });
    connect(Im, &ClickableLabel::clicked, this, [this] { handle([this] { game_.ImClick(); }); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { handle([this] { game_.Timer1Timer(); }); });
    WaitRigthTimer = new QTimer(this);
    WaitRigthTimer->setInterval(700);
    connect(WaitRigthTimer, &QTimer::timeout, this, [this] { handle([this] { game_.WaitRigthTimerTimer(); }); });

    FormEx1 = new WindowFrame(this, QStringLiteral("Software\\Korvel 6\\Velmora"));
    FormEx1->setTopmost(true);
    buildMenu();

    for (int k = 1; k <= kRungCount; ++k) {
        const Rung& rung = game_.Main.Ladder[k];
        LadderLabels[static_cast<std::size_t>(k - 1)]->move(rung.left, rung.top);
        Sparkles[static_cast<std::size_t>(k - 1)] = new Sparkle(client, QPoint(rung.left, rung.top));
    }
    FormEx1->restore();
    adjustSize();
    setFixedSize(sizeHint());
    centreOnScreen(*this);
    refresh();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    QMenu* GameMain = menuBar()->addMenu(QStringLiteral("Spēle"));
    connect(GameMain, &QMenu::aboutToShow, this, [this] { StopItem->setEnabled(game_.StopItemEnabled()); });
    NewItem = GameMain->addAction(QStringLiteral("Jauna"), this, [this] { handle([this] { game_.NewItemClick(); }); });
    NewItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Miljonri1 = GameMain->addAction(QStringLiteral("&Miljonāri"), this, [this] { handle([this] { game_.Miljonri1Click(); }); });
    Miljonri1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    StopItem = GameMain->addAction(QStringLiteral("Apturēt"), this, [this] {
        if (game_.StopItemEnabled())
            handle([this] { game_.StopItemClick(); });
    });
    StopItem->setShortcut(QKeySequence(Qt::Key_Escape));
    StopItem->setEnabled(false);
    GameMain->addSeparator();
    ExitItem = GameMain->addAction(QStringLiteral("Iziet"), this, &QWidget::close);
    ExitItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    menuBar()->addSeparator();

    QMenu* Opcijas = menuBar()->addMenu(QStringLiteral("&Opcijas"));
    Opcijas->menuAction()->setToolTip(QStringLiteral("Ziņas par autoru utt."));
    Uzstdjumi1 = Opcijas->addAction(QStringLiteral("&Uzstādījumi"), this, [this] { handle([this] { game_.Uzstdjumi1Click(); }); });
    Opcijas->addSeparator();
    Jautjumi1 = Opcijas->addAction(QStringLiteral("&Jautājumu skaits"), this, [this] { handle([this] { game_.Jautjumi1Click(); }); });
    Pievienotjautjumu1 = Opcijas->addAction(QStringLiteral("&Pievienot jautājumu"), this,
                                            [this] { handle([this] { game_.Pievienotjautjumu1Click(); }); });
    menuBar()->addSeparator();
    menuBar()->addSeparator();
    menuBar()->addSeparator();

    QMenu* Help = menuBar()->addMenu(QStringLiteral("&Palīdzība"));
    Paldzba2 = Help->addAction(QStringLiteral("&Palīdzība"), this, [this] { handle([this] { game_.Paldzba2Click(); }); });
    Help->addSeparator();
    Saturs1 = Help->addAction(QStringLiteral("Jauni jautājumu faili"), this, [this] { handle([this] { game_.Saturs1Click(); }); });
    Help->addSeparator();
    SkattWWWlapu1 = Help->addAction(QStringLiteral("Skatīt  &WWW lapu"), this, [this] { handle([this] { game_.SkattWWWlapu1Click(); }); });
    Sttpastu1 = Help->addAction(QStringLiteral("&Sūtīt @ pastu"), this, [this] { handle([this] { game_.Sttpastu1Click(); }); });
    Help->addSeparator();
    Par1 = Help->addAction(QStringLiteral("P&ar ..."), this, [this] { handle([this] { game_.Par1Click(); }); });
    menuBar()->addSeparator();
    auto* f1 = new QAction(this);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(f1, &QAction::triggered, this, [this] { handle([this] { game_.FormHelp(helpTopic()); }); });
    addAction(f1);
}

int MainWindow::helpTopic() const
{
    return QuestLabel->isVisible() && QuestLabel->underMouse() ? kHelpQuestion : kHelpMainWindow;
}

void MainWindow::drawPictures()
{
    const qreal dpr = devicePixelRatioF();
    const bool newResolution = std::exchange(picturesDpr_, dpr) != dpr;
    const PictureSet& pictures = game_.Pictures;
    const auto changed = [&](PictureId id) {
        int& drawn = pictureRevisions_[static_cast<std::size_t>(id)];
        const int revision = pictures[id].revision;
        return std::exchange(drawn, revision) != revision || newResolution;
    };
    if (newResolution)
        Im->setPixmap(QPixmap::fromImage(pictures::MoneyBag(dpr)));
    if (changed(PictureId::Backdrop))
        Image1->setPixmap(QPixmap::fromImage(pictures::Shown(PictureId::Backdrop, pictures[PictureId::Backdrop].bytes, dpr)));

    const std::pair<PictureId, ClickableLabel*> aids[] = {
        {PictureId::FiftyFifty, FiftyFiftyPicture}, {PictureId::Phone, PhonePicture}, {PictureId::Audience, AudiencePicture}};
    for (const auto& [id, label] : aids) {
        if (!changed(id))
            continue;
        const QPixmap pixmap = AidPicture(pictures::Shown(id, pictures[id].bytes, dpr), dpr);
        label->setPixmap(pixmap);
        label->resize(pixmap.deviceIndependentSize().toSize());
    }
}

void MainWindow::handle(const std::function<void()>& handler)
{
    handler();
    refresh();
}

void MainWindow::refresh()
{
    const MainWindowState& main = game_.Main;
    drawPictures();
    FormEx1->setTitle(qs(main.Title));
    FormEx1->setScrolling(main.TitleScrolling);

    QuestLabel->setText(qs(main.QuestLabel.caption));
    QuestLabel->setFont(toQFont(main.QuestLabel.font));
    setTextColor(QuestLabel, main.QuestLabel.font.color);
    QuestLabel->setVisible(main.QuestLabel.visible);

    for (std::size_t k = 0; k < 4; ++k) {
        const AnswerLabel& answer = main.Answers[k];
        ClickableLabel* label = AnswLabels[k];
        label->setText(qs(answer.caption));
        label->setFont(toQFont(answer.font));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(answer.font.color));
        palette.setColor(QPalette::Window, toQColor(answer.color));
        label->setPalette(palette);
        label->setAutoFillBackground(!answer.transparent);
        label->adjustSize();
        label->setVisible(answer.visible);
    }

    for (int k = 1; k <= kRungCount; ++k) {
        QLabel* label = LadderLabels[static_cast<std::size_t>(k - 1)];
        const Rung& rung = main.Ladder[k];
        const FontData font = rung.shownFont(game_.PixelsPerInch);
        label->setText(qs(rung.caption));
        // Qt tells screen readers of every setting, changed or not; only a change is worth hearing.
        const QString name = qs(rung.caption).trimmed();
        const QString state = qs(rungStateText(rung, main.PlayedForRung() == k));
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
        if (label->accessibleDescription() != state)
            label->setAccessibleDescription(state);
        label->setFont(toQFont(font));
        setTextColor(label, font.color);
        label->move(rung.left, rung.top);
        label->adjustSize();
        label->setVisible(main.Ladder.visible);
    }

    FiftyFiftyPicture->setVisible(main.FiftyImageVisible);
    PhonePicture->setVisible(main.PhoneImageVisible);
    AudiencePicture->setVisible(main.HalImageVisible);
    Im->move(595, main.ImTop);
    Im->setVisible(main.ImVisible);
    Im->raise();

    Lab16->setText(qs(main.Lab16.caption));
    Lab16->setFont(toQFont(main.Lab16.font));
    setTextColor(Lab16, main.Lab16.font.color);
    Lab16->setEnabled(main.Lab16Enabled);
    Lab16->adjustSize();
    Lab16->setVisible(main.Lab16.visible);
    SecondsLabel->setText(qs(main.SecondsLabel.caption));
    SecondsLabel->setVisible(main.SecondsLabel.visible);
    VrClock1->setVisible(main.ClockVisible);
    L17->setText(qs(main.L17));

    StopItem->setEnabled(game_.StopItemEnabled());
    StopItem->setVisible(main.StopItemVisible);

    const auto run = [](QTimer* timer, bool running) {
        if (running && !timer->isActive())
            timer->start();
        else if (!running && timer->isActive())
            timer->stop();
    };
    run(Timer1, main.Timer1Running);
    run(WaitRigthTimer, main.WaitRigthTimerRunning);
}

void MainWindow::startSparkle(int rung)
{
    if (rung >= 1 && rung <= kRungCount) {
        Sparkle* sparkle = Sparkles[static_cast<std::size_t>(rung - 1)];
        sparkle->raise();
        sparkle->start();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F35 && event->modifiers() == Qt::NoModifier) {
        const int functionKey = event->key() - Qt::Key_F1 + 1;
        handle([this, functionKey] { game_.FormKeyDown(functionKey); });
        return;
    }
    const QString text = event->text();
    const bool printable = text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127;
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const char key = static_cast<char>(text[0].unicode());
        handle([this, key] { game_.FormKeyPress(key); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closed_) {
        event->accept();
        return;
    }
    if (!game_.FormCloseQuery()) {
        event->ignore();
        refresh();
        return;
    }
    closed_ = true;
    game_.FormClose();
    FormEx1->save();
    event->accept();
}

} // namespace velmora
