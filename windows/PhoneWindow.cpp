// The phone-a-friend window.
#include "windows/PhoneWindow.h"

#include "platform/Look.h"
#include "platform/LedDisplay.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

QLabel* MakeLabel(QWidget* parent, QPoint place)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    return label;
}

QFrame* MakePanel(QWidget* parent, QRect place)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    return panel;
}

// The answer breaks at each "\r\n", "\r" and "\n" alike.
QString ShownLines(const std::string& text)
{
    QString lines = qs(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

struct Key {
    const char* caption;
    QPoint place;
    Qt::CursorShape cursor;
    int pixels;
};

// Button1 … Button12 on the panel.
constexpr Key kKeys[12] = {
    {"1", {32, 56}, Qt::ArrowCursor, 13},     {"2", {72, 56}, Qt::CrossCursor, 13},
    {"3", {112, 56}, Qt::CrossCursor, 13},    {"4", {32, 96}, Qt::CrossCursor, 13},
    {"5", {72, 96}, Qt::CrossCursor, 13},     {"6", {112, 96}, Qt::CrossCursor, 13},
    {"7", {32, 136}, Qt::CrossCursor, 13},    {"8", {72, 136}, Qt::CrossCursor, 13},
    {"9", {112, 136}, Qt::CrossCursor, 13},   {"Ok", {32, 176}, Qt::PointingHandCursor, 11},
    {"0", {72, 176}, Qt::CrossCursor, 13},    {"Clear", {112, 176}, Qt::ForbiddenCursor, 13},
};

} // namespace

PhoneWindow::PhoneWindow(LuckyGame& game, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Uzzvani draugam, varbūt viņš zin pareizo atbildi ..."), QSize(401, 377), QStringLiteral("Software\\Korvel 6\\Phone"), true),
      game_(game)
{
    setFont(pixelFont("MS Sans Serif", 11, false));

    GroupBox1 = new QGroupBox(QStringLiteral("Tālruņa  katalogs"), this);
    GroupBox1->setGeometry(0, 0, 185, 249);
    GroupBox1->setAutoFillBackground(true);
    QPalette menu = GroupBox1->palette();
    menu.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    GroupBox1->setPalette(menu);
    for (std::size_t k = 0; k < kPhoneEntries; ++k) {
        const int top = 32 + 32 * static_cast<int>(k);
        NameLabels[k] = MakeLabel(GroupBox1, {16, top});
        NumberLabels[k] = MakeLabel(GroupBox1, {112, top});
    }

    QFrame* Panel1 = MakePanel(this, {216, 0, 185, 249});
    Edit1 = new LedDisplay(Panel1);
    Edit1->setGeometry(32, 8, 120, 30);
    Edit1->setCells(7);
    Edit1->setAlignment(LedDisplay::Alignment::LeftToRight);
    Edit1->setColors({QColor(0, 255, 0), QColor(0, 128, 0), Qt::black});
    Edit1->setAccessibleName(QStringLiteral("Sastādītais numurs"));
    auto* Bevel1 = new QFrame(Panel1);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(24, 48, 137, 177);

    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const Key& key = kKeys[i];
        QPushButton* button = new QPushButton(QString::fromLatin1(key.caption), Panel1);
        button->setGeometry(QRect(key.place, QSize(40, 40)));
        button->setCursor(key.cursor);
        button->setFont(pixelFont("MS Sans Serif", key.pixels, true));
        Buttons[i] = button;
        const char digit = key.caption[0];
        if (i == 9)
            connect(button, &QPushButton::clicked, this, [this] { handle(&PhoneBook::Button10Click); });
        else if (i == 11)
            connect(button, &QPushButton::clicked, this, [this] { handle(&PhoneBook::Button12Click); });
        else
            connect(button, &QPushButton::clicked, this, [this, digit] {
                game_.Phone.DigitClick(digit);
                refresh();
            });
    }

    QFrame* Panel3 = MakePanel(this, {0, 256, 401, 73});
    Label13 = MakeLabel(Panel3, {8, 8});
    Label13->setFont(pixelFont("MS Sans Serif", 19, true));
    setTextColor(Label13, clNavy);
    Label13->hide();

    QFrame* Panel2 = MakePanel(this, {0, 336, 401, 41});
    Button14 = new QPushButton(QStringLiteral("I&ziet"), Panel2);
    Button14->setGeometry(48, 8, 161, 25);
    Button14->setDefault(true);
    connect(Button14, &QPushButton::clicked, this, &QWidget::close);
    Button13 = new QPushButton(QStringLiteral("Labot &katalogu"), Panel2);
    Button13->setGeometry(280, 8, 97, 25);
    connect(Button13, &QPushButton::clicked, this, [this] { handle(&PhoneBook::Button13Click); });

    refresh();
}

void PhoneWindow::handle(void (PhoneBook::*event)())
{
    (game_.Phone.*event)();
    refresh();
}

void PhoneWindow::refresh()
{
    const PhoneBook& phone = game_.Phone;
    for (std::size_t k = 0; k < kPhoneEntries; ++k) {
        NameLabels[k]->setText(qs(phone.Catalogue[k].Name));
        NameLabels[k]->adjustSize();
        NumberLabels[k]->setText(qs(phone.Catalogue[k].Number));
        NumberLabels[k]->adjustSize();
    }
    Edit1->setText(qs(phone.Edit1));
    Label13->setText(ShownLines(phone.Label13));
    Label13->adjustSize();
    Label13->setVisible(phone.Label13Visible);
}

void PhoneWindow::showEvent(QShowEvent* event)
{
    refresh();
    SecondaryWindow::showEvent(event);
}

void PhoneWindow::done(int result)
{
    game_.Phone.FormClose();
    refresh();
    SecondaryWindow::done(result);
}

} // namespace velmora
