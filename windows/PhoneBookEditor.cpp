// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The phone book editor.
#include "windows/PhoneBookEditor.h"

#include "platform/Look.h"
#include "platform/Panel.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmora {

namespace {

QLabel* makeLabel(const QString& caption, QWidget* parent, QPoint place)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pixelFont("MS Sans Serif", 13, false));
    label->move(place);
    return label;
}

// The desktop's inactive-border colour, which marks the number field as not yet open.
const QColor kInactiveBorder(212, 208, 200);

} // namespace

PhoneBookEditor::PhoneBookEditor(PhoneBook& phoneBook, std::function<void()> phoneBookChanged, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Iespēja mainīt tālruņa katalogu        "), QSize(317, 219), QStringLiteral("Software\\Korvel 6\\Pievienot draugu"), true),
      phoneBook_(phoneBook), phoneBookChanged_(std::move(phoneBookChanged))
{
    auto* fieldPanel = new Panel(this);
    fieldPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fieldPanel->setGeometry(8, 16, 305, 193);
    fitToText(makeLabel(QStringLiteral("Kuru nomainīt:"), fieldPanel, {24, 24}));
    fitToText(makeLabel(QStringLiteral("Vārds Uzvārds: "), fieldPanel, {16, 56}));
    fitToText(makeLabel(QStringLiteral("Tālruņa numurs:"), fieldPanel, {56, 88}));

    newName = new QLineEdit(fieldPanel);
    newName->setGeometry(128, 56, 161, 25);
    newName->setAccessibleName(QStringLiteral("Vārds Uzvārds"));

    newNumber = new QLineEdit(fieldPanel);
    newNumber->setGeometry(168, 88, 76, 21);
    newNumber->setAccessibleName(QStringLiteral("Tālruņa numurs"));
    newNumber->setInputMask(QStringLiteral("9999999;_"));

    // The fonts are set as the window is first shown: a field or a list loads its font as it takes it. The list
    // takes its field for typing then too, with its completion from the names: that is the most a start would
    // build for a window that few games open.
    atFirstShow([this] {
        setFont(pixelFont("MS Sans Serif", 11, false));
        newName->setFont(pixelFont("MS Sans Serif", 11, true));
        newNumber->setFont(pixelFont("MS Sans Serif", 11, true));
        // The field opens on a name of the list; which name is chosen is the editor's to say, as the show's
        // redrawing does next.
        const QSignalBlocker quiet(nameList);
        nameList->setEditable(true);
    });

    problem = new QLabel(fieldPanel);
    problem->setTextFormat(Qt::PlainText);
    problem->setGeometry(16, 112, 273, 22);
    problem->setAlignment(Qt::AlignCenter);
    setTextColor(problem, clRed);

    auto* buttonPanel = new Panel(fieldPanel);
    buttonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    buttonPanel->setGeometry(24, 136, 257, 41);
    changeButton = new QPushButton(QStringLiteral("&Mainīt"), buttonPanel);
    changeButton->setGeometry(32, 8, 75, 25);
    changeButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("&Aizvērt"), buttonPanel);
    closeButton->setGeometry(166, 8, 75, 25);

    nameList = new QComboBox(this);
    nameList->setGeometry(144, 32, 145, 22);
    nameList->setAccessibleName(QStringLiteral("Kuru nomainīt"));
    nameList->setInsertPolicy(QComboBox::NoInsert);
    nameList->setMaxVisibleItems(8);

    connect(nameList, &QComboBox::editTextChanged, this, [this](const QString& text) { phoneBook_.selectName(text.toStdString()); });
    connect(newName, &QLineEdit::textEdited, this, [this](const QString& text) {
        phoneBook_.typeName(text.toStdString());
        refresh();
    });
    connect(newNumber, &QLineEdit::textEdited, this, [this] {
        phoneBook_.typeNumber(newNumber->text().toStdString());
        refresh();
    });
    // The digits stay together from the first place on: a click beyond them puts the cursor after the last.
    connect(newNumber, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        const int typed = static_cast<int>(newNumber->text().size());
        if (position > typed)
            newNumber->setCursorPosition(typed);
    });
    connect(changeButton, &QPushButton::clicked, this, [this] {
        phoneBook_.change();
        refresh();
        if (phoneBookChanged_)
            phoneBookChanged_();
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    refresh();
}

void PhoneBookEditor::refresh()
{
    const PhoneBookEditorView& editor = phoneBook_.editor();
    QStringList names;
    for (const std::string& name : editor.names)
        names << qs(name);
    bool listAsShown = nameList->count() == names.size();
    for (int k = 0; listAsShown && k < nameList->count(); ++k)
        listAsShown = nameList->itemText(k) == names[k];
    if (!listAsShown) {
        // Filling the list is no choice of the player's.
        const QSignalBlocker quiet(nameList);
        nameList->clear();
        nameList->addItems(names);
        nameList->setEditText(qs(editor.selectedName));
    }
    if (!nameList->isEditable()) {
        // Until the window is first shown the list has no field to type in; its current name is the chosen one.
        const QSignalBlocker quiet(nameList);
        nameList->setCurrentIndex(nameList->findText(qs(editor.selectedName)));
    } else if (nameList->currentText() != qs(editor.selectedName)) {
        nameList->setEditText(qs(editor.selectedName));
    }
    if (newName->text() != qs(editor.newName))
        newName->setText(qs(editor.newName));
    if (newNumber->text() != qs(editor.newNumber)) {
        newNumber->setText(qs(editor.newNumber));
        newNumber->setCursorPosition(0);
    }
    newNumber->setEnabled(editor.newNumberEnabled);
    QPalette field = newNumber->palette();
    const QColor base = editor.newNumberEnabled ? palette().color(QPalette::Active, QPalette::Base) : kInactiveBorder;
    field.setColor(QPalette::Active, QPalette::Base, base);
    field.setColor(QPalette::Inactive, QPalette::Base, base);
    field.setColor(QPalette::Disabled, QPalette::Base, base);
    newNumber->setPalette(field);
    changeButton->setEnabled(editor.changeEnabled);
    problem->setText(qs(editor.problem));
}

void PhoneBookEditor::showEvent(QShowEvent* event)
{
    refresh();
    SecondaryWindow::showEvent(event);
}

} // namespace velmora
