// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The phone-a-friend window.
#include "windows/PhoneWindow.h"

#include "platform/Look.h"
#include "platform/LedDisplay.h"
#include "platform/Panel.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

// Makes a plain-text label placed by its top-left corner only; its size comes later from
// fitToText, once the text is known.
QLabel* makeLabel(QWidget* parent, QPoint place)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    return label;
}

// Makes a raised panel; the keypad, the answer and the buttons each sit on one.
QFrame* makePanel(QWidget* parent, QRect place)
{
    auto* panel = new Panel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    return panel;
}

// The answer breaks at each "\r\n", "\r" and "\n" alike.
QString shownLines(const std::string& text)
{
    // "\r\n" must become "\n" before any lone '\r' is replaced, or each "\r\n" would turn into two
    // breaks; so "Jā\r\nNē" becomes "Jā\nNē", one break.
    QString lines = qs(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// One keypad key: the caption, whose first character is what a digit key dials; its place on the
// keypad panel; its cursor; and its font size in pixels.
struct Key {
    const char* caption;
    QPoint place;
    Qt::CursorShape cursor;
    int pixels;
};

// In the order of PhoneWindow::keypad, on the keypad's panel.
constexpr Key kKeys[12] = {
    {"1", {32, 56}, Qt::ArrowCursor, 13},     {"2", {72, 56}, Qt::CrossCursor, 13},
    {"3", {112, 56}, Qt::CrossCursor, 13},    {"4", {32, 96}, Qt::CrossCursor, 13},
    {"5", {72, 96}, Qt::CrossCursor, 13},     {"6", {112, 96}, Qt::CrossCursor, 13},
    {"7", {32, 136}, Qt::CrossCursor, 13},    {"8", {72, 136}, Qt::CrossCursor, 13},
    {"9", {112, 136}, Qt::CrossCursor, 13},   {"Ok", {32, 176}, Qt::PointingHandCursor, 11},
    {"0", {72, 176}, Qt::CrossCursor, 13},    {"Clear", {112, 176}, Qt::ForbiddenCursor, 13},
};

} // namespace

PhoneWindow::PhoneWindow(PhoneBook& phoneBook, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Uzzvani draugam, varbūt viņš zin pareizo atbildi ..."), QSize(401, 377), QStringLiteral("Software\\Korvel 6\\Phone"), true),
      phoneBook_(phoneBook)
{
    // The window's own font is set as it is first shown: the catalogue's group box loads it as it takes it.
    atFirstShow([this] { setFont(pixelFont("MS Sans Serif", 11, false)); });

    catalogueBox = new QGroupBox(QStringLiteral("Tālruņa  katalogs"), this);
    catalogueBox->setGeometry(0, 0, 185, 249);
    catalogueBox->setAutoFillBackground(true);
    // The catalogue is painted in the colour the application palette gives menus; auto-fill is set
    // above so the group box paints that background at all.
    QPalette menu = catalogueBox->palette();
    menu.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    catalogueBox->setPalette(menu);
    for (std::size_t k = 0; k < kPhoneEntries; ++k) {
        // Rows lie 32 pixels apart from the top at 32, so entry k = 2 sits at 96, with its number
        // 96 pixels right of its name.
        const int top = 32 + 32 * static_cast<int>(k);
        names[k] = makeLabel(catalogueBox, {16, top});
        numbers[k] = makeLabel(catalogueBox, {112, top});
    }

    QFrame* keypadPanel = makePanel(this, {216, 0, 185, 249});
    dialled = new LedDisplay(keypadPanel);
    dialled->setGeometry(32, 8, 120, 30);
    // Seven cells, filled from the left as digits are dialled.
    dialled->setCells(7);
    dialled->setAlignment(LedDisplay::Alignment::LeftToRight);
    dialled->setColors({QColor(0, 255, 0), QColor(0, 128, 0), Qt::black});
    dialled->setAccessibleName(QStringLiteral("Sastādītais numurs"));
    auto* keypadBevel = new Panel(keypadPanel);
    keypadBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    keypadBevel->setGeometry(24, 48, 137, 177);

    // The keypad and kKeys share one index, so kKeys[i] places and labels keypad[i].
    for (std::size_t i = 0; i < keypad.size(); ++i) {
        const Key& key = kKeys[i];
        QPushButton* button = new QPushButton(QString::fromLatin1(key.caption), keypadPanel);
        button->setGeometry(QRect(key.place, QSize(40, 40)));
        button->setCursor(key.cursor);
        button->setFont(pixelFont("MS Sans Serif", key.pixels, true));
        keypad[i] = button;
        // Read for every key but used only by the digit keys; "Ok" and "Clear" go to handle
        // instead.
        const char digit = key.caption[0];
        if (i == kCallKey)
            connect(button, &QPushButton::clicked, this, [this] { handle(&PhoneBook::call); });
        else if (i == kClearKey)
            connect(button, &QPushButton::clicked, this, [this] { handle(&PhoneBook::clearNumber); });
        else
            connect(button, &QPushButton::clicked, this, [this, digit] {
                // Dialling goes straight to the phone book rather than through handle, because
                // handle takes only member functions without arguments, and dial needs the digit.
                phoneBook_.dial(digit);
                refresh();
            });
    }

    QFrame* answerPanel = makePanel(this, {0, 256, 401, 73});
    friendAnswer = makeLabel(answerPanel, {8, 8});
    friendAnswer->setFont(pixelFont("MS Sans Serif", 19, true));
    setTextColor(friendAnswer, clNavy);
    // Hidden at the start; from then on refresh alone decides whether the answer shows.
    friendAnswer->hide();

    QFrame* buttonPanel = makePanel(this, {0, 336, 401, 41});
    exitButton = new QPushButton(QStringLiteral("I&ziet"), buttonPanel);
    exitButton->setGeometry(48, 8, 161, 25);
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    editPhoneBookButton = new QPushButton(QStringLiteral("Labot &katalogu"), buttonPanel);
    editPhoneBookButton->setGeometry(280, 8, 97, 25);
    connect(editPhoneBookButton, &QPushButton::clicked, this, [this] { handle(&PhoneBook::editPhoneBook); });

    // Draws the catalogue and display before the window is first shown.
    refresh();
}

// Runs one of the phone book's events ("Ok", "Clear" or editing the catalogue), then redraws
// everything from the state it left.
void PhoneWindow::handle(void (PhoneBook::*event)())
{
    (phoneBook_.*event)();
    refresh();
}

void PhoneWindow::refresh()
{
    const PhoneView& phone = phoneBook_.phone();
    // Each label gets its text and is refitted on every redraw, so a longer name or number is not
    // cut off.
    for (std::size_t k = 0; k < kPhoneEntries; ++k) {
        names[k]->setText(qs(phone.catalogue[k].name));
        fitToText(names[k]);
        numbers[k]->setText(qs(phone.catalogue[k].number));
        fitToText(numbers[k]);
    }
    dialled->setText(qs(phone.dialled));
    // The answer's text is set and fitted even while hidden; only its visibility follows
    // friendAnswerShown.
    friendAnswer->setText(shownLines(phone.friendAnswer));
    fitToText(friendAnswer);
    friendAnswer->setVisible(phone.friendAnswerShown);
}

void PhoneWindow::showEvent(QShowEvent* event)
{
    // Redrawn before showing, so a reopened window shows the current state rather than the one
    // from its last close.
    refresh();
    SecondaryWindow::showEvent(event);
    // Focus goes to key "1" only after the base class has shown the window.
    keypad[0]->setFocus(Qt::OtherFocusReason);
}

void PhoneWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a single typed digit with neither Ctrl nor Alt counts; combinations with those pass on
    // to the base class.
    const QString text = event->text();
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const int digit = text[0].digitValue();
        // '1' to '9' map to keys 0 … 8 and '0' to kZeroKey; for example '7' clicks keypad[6].
        // click() runs the same handler as a mouse click.
        keypad[digit == 0 ? kZeroKey : static_cast<std::size_t>(digit - 1)]->click();
        keypad[kCallKey]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Backspace or Delete clear the number only without modifiers; every other key, Enter and
    // Escape included, is left to the base class.
    if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && event->modifiers() == Qt::NoModifier) {
        keypad[kClearKey]->click();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

void PhoneWindow::done(int result)
{
    // The phone book is closed and the window redrawn from that state before the base class
    // finishes closing.
    phoneBook_.close();
    refresh();
    SecondaryWindow::done(result);
}

} // namespace velmora
