// The phone catalogue editor.
#include "windows/PhoneBookEditor.h"

#include "platform/Look.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

QLabel* MakeLabel(const QString& caption, QWidget* parent, QPoint place)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pixelFont("MS Sans Serif", 13, false));
    label->move(place);
    label->adjustSize();
    return label;
}

// The desktop's inactive-border colour, which marks the number field as not yet open.
const QColor kInactiveBorder(212, 208, 200);

} // namespace

PhoneBookEditor::PhoneBookEditor(LuckyGame& game, std::function<void()> catalogueChanged, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Iespēja mainīt tālruņa katalogu        "), QSize(317, 219), QStringLiteral("Software\\Korvel 6\\Pievienot draugu"), true),
      game_(game), catalogueChanged_(std::move(catalogueChanged))
{
    setFont(pixelFont("MS Sans Serif", 11, false));

    auto* Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, 16, 305, 193);
    MakeLabel(QStringLiteral("Kuru nomainīt:"), Panel1, {24, 24});
    MakeLabel(QStringLiteral("Vārds Uzvārds: "), Panel1, {16, 56});
    MakeLabel(QStringLiteral("Tālruņa numurs:"), Panel1, {56, 88});

    Memo1 = new QLineEdit(Panel1);
    Memo1->setGeometry(128, 56, 161, 25);
    Memo1->setAccessibleName(QStringLiteral("Vārds Uzvārds"));
    Memo1->setFont(pixelFont("MS Sans Serif", 11, true));

    MaskEdit1 = new QLineEdit(Panel1);
    MaskEdit1->setGeometry(168, 88, 76, 21);
    MaskEdit1->setAccessibleName(QStringLiteral("Tālruņa numurs"));
    MaskEdit1->setFont(pixelFont("MS Sans Serif", 11, true));
    MaskEdit1->setInputMask(QStringLiteral("9999999;_"));

    NumberHint = new QLabel(Panel1);
    NumberHint->setTextFormat(Qt::PlainText);
    NumberHint->setGeometry(16, 112, 273, 22);
    NumberHint->setAlignment(Qt::AlignCenter);
    setTextColor(NumberHint, clRed);

    auto* Panel2 = new QFrame(Panel1);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(24, 136, 257, 41);
    Button2 = new QPushButton(QStringLiteral("&Mainīt"), Panel2);
    Button2->setGeometry(32, 8, 75, 25);
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("&Aizvērt"), Panel2);
    Button1->setGeometry(166, 8, 75, 25);

    CBox1 = new QComboBox(this);
    CBox1->setGeometry(144, 32, 145, 22);
    CBox1->setAccessibleName(QStringLiteral("Kuru nomainīt"));
    CBox1->setEditable(true);
    CBox1->setInsertPolicy(QComboBox::NoInsert);
    CBox1->setMaxVisibleItems(8);

    for (const std::string& name : game_.Phone.PAdd.CBox1Items)
        CBox1->addItem(qs(name));
    CBox1->setEditText(qs(game_.Phone.PAdd.CBox1Text));

    connect(CBox1, &QComboBox::editTextChanged, this,
            [this](const QString& text) { game_.Phone.PAdd.CBox1Text = text.toStdString(); });
    connect(Memo1, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.Phone.PAddMemo1Change(text.toStdString());
        refresh();
    });
    connect(MaskEdit1, &QLineEdit::textEdited, this, [this] {
        game_.Phone.PAddMaskEdit1Change(MaskEdit1->text().toStdString());
        refresh();
    });
    // The digits stay together from the first place on: a click beyond them puts the cursor after the last.
    connect(MaskEdit1, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        const int typed = static_cast<int>(MaskEdit1->text().size());
        if (position > typed)
            MaskEdit1->setCursorPosition(typed);
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        game_.Phone.PAddButton2Click();
        refresh();
        if (catalogueChanged_)
            catalogueChanged_();
    });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    refresh();
}

void PhoneBookEditor::refresh()
{
    const PhoneBookEditorView& editor = game_.Phone.PAdd;
    if (CBox1->currentText() != qs(editor.CBox1Text))
        CBox1->setEditText(qs(editor.CBox1Text));
    if (Memo1->text() != qs(editor.Memo1))
        Memo1->setText(qs(editor.Memo1));
    if (MaskEdit1->text() != qs(editor.MaskEdit1)) {
        MaskEdit1->setText(qs(editor.MaskEdit1));
        MaskEdit1->setCursorPosition(0);
    }
    MaskEdit1->setEnabled(editor.MaskEdit1Enabled);
    QPalette field = MaskEdit1->palette();
    const QColor base = editor.MaskEdit1Enabled ? palette().color(QPalette::Active, QPalette::Base) : kInactiveBorder;
    field.setColor(QPalette::Active, QPalette::Base, base);
    field.setColor(QPalette::Inactive, QPalette::Base, base);
    field.setColor(QPalette::Disabled, QPalette::Base, base);
    MaskEdit1->setPalette(field);
    Button2->setEnabled(editor.Button2Enabled);
    NumberHint->setText(qs(editor.Message));
}

void PhoneBookEditor::showEvent(QShowEvent* event)
{
    refresh();
    SecondaryWindow::showEvent(event);
}

} // namespace velmora
