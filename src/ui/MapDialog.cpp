/*
 * Lays out a fixed-size form for a map's file name and display name, and checks what was typed.
 * The window caption is what holds the mode: it starts out as the adding one, and isAdding
 * compares against it. CheckValidMap reports the first failed check through the prompter it is
 * given and may fill in the map name itself. Cancel, Escape and the close box all end in done,
 * which empties both boxes, so their texts have to be read before the dialog closes.
 */
#include "MapDialog.h"

#include "CatalogueAppender.h"
#include "FormGeometry.h"
#include "Prompter.h"
#include "WindowPlacement.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel* makeHeading(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    QLabel* l = makeLabel(parent, name, text, place);
    // The label's font can only be read in place, so a copy is made bold and set back; size and
    // family stay as the label had them.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

const QString NoFileNameText = QStringLiteral("You must specify at least a file name for the new map.");
const QString NoFileNameTitle = QStringLiteral("Incomplete Information");
const QString ExtensionText = QStringLiteral("The file name should not include a file extension!");
const QString BlankText = QStringLiteral("Spaces are not allowed in map file names!");
// The catalogue refuses these names wherever they come from.
const QString UnsafeText =
    QStringLiteral("The file name may not hold a double quote, a semicolon, a slash, a backslash or a "
                   "control character: the game would read it as part of a command!");
const QString NotAsciiText = QStringLiteral(
    "The file name may hold only plain ASCII characters: the game cannot load a map whose name "
    "holds any other!");
const QString WarningTitle = QStringLiteral("Warning");

} // namespace

// isAdding compares the window title with AddCaption, so a title set to any other text counts as
// editing.
const QString MapDialog::AddCaption = QStringLiteral("Add a Map");
const QString MapDialog::EditCaption = QStringLiteral("Edit Map");

MapDialog::MapDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(AddCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FormGeometry::useDialogFont(this);
    setFixedSize(FormGeometry::px(6075), FormGeometry::px(3615)); // 405 x 241

    auto* hints = new QWidget(this);
    hints->setObjectName(QStringLiteral("Picture1"));
    hints->setGeometry(0, 0, 150, 241);
    // A plain child widget paints no background of its own; without this the black of the palette
    // would not show. The labels inside inherit the text colour from the panel.
    hints->setAutoFillBackground(true);
    QPalette dark = hints->palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, QColor(192, 192, 0));
    hints->setPalette(dark);
    Label5 =
        makeLabel(hints, "Label5",
                  QStringLiteral("Hint:  To add thumbnails for custom maps, open the associated .PK3 file in "
                                 "your favorite zip utility, and extract the .JPG files to the maps folder "
                                 "where Brindlock is installed."),
                  QRect(7, 6, 138, 92));
    Label6 = makeLabel(
        hints, "Label6",
        QStringLiteral("Alternatively, you can simply extract all your PK3 files that contain custom "
                       "maps to your baseq3 folder, using all stored files names.  Brindlock will "
                       "look in the baseq3/maps folder for new maps at startup."),
        QRect(7, 104, 138, 132));
    // The two hints fill the narrow panel; a smaller font keeps them whole.
    for (QLabel* hint : {Label5, Label6}) {
        QFont f = hint->font();
        f.setPointSize(7);
        hint->setFont(f);
    }

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(156, 4, 243, 196);
    Label2 = makeHeading(Frame1, "Label2", QStringLiteral("File Name"), QRect(10, 10, 223, 16));
    txtFileName = new QLineEdit(Frame1);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setGeometry(10, 28, 223, 21);
    // The 20 characters allowed here fit whole into the 30 of the map name box, so the copy made
    // by CheckValidMap is not cut short.
    txtFileName->setMaxLength(20);
    Label4 = makeLabel(
        Frame1, "Label4",
        QStringLiteral("This is the file name, without the .bsp extension.  For example:  q3tourney1"),
        QRect(10, 52, 223, 40));
    Label1 = makeHeading(Frame1, "Label1", QStringLiteral("Map Name"), QRect(10, 98, 223, 16));
    txtMapName = new QLineEdit(Frame1);
    txtMapName->setObjectName(QStringLiteral("txtMapName"));
    txtMapName->setGeometry(10, 116, 223, 21);
    txtMapName->setMaxLength(30);
    Label3 = makeLabel(Frame1, "Label3",
                       QStringLiteral("This is the name of the map, for example \"The Longest Yard\""),
                       QRect(10, 140, 223, 40));

    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(184, 208, 100, 26);
    // With autoDefault off, Cancel does not become the default button when it gets the focus:
    // Enter still goes to Okay.
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &MapDialog::Command1_Click);
    Command2 = new QPushButton(QStringLiteral("Okay"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(292, 208, 100, 26);
    Command2->setDefault(true);

    lblIndexNum = new QLabel(this);
    lblIndexNum->setObjectName(QStringLiteral("lblIndexNum"));
    lblIndexNum->setGeometry(156, 260, 60, 16); // below the visible area
    lblIndexNum->hide();

    setTabOrder(txtFileName, txtMapName);
    setTabOrder(txtMapName, Command1);
    setTabOrder(Command1, Command2);
}

void MapDialog::showEvent(QShowEvent* event) {
    // Placed at each showing and not once in the constructor, because the owner may have moved
    // since the last opening.
    WindowPlacement::centreOnOwner(this);
    QDialog::showEvent(event);
}

bool MapDialog::isAdding() const {
    return windowTitle() == AddCaption;
}

bool MapDialog::CheckValidMap(Prompter& prompter) {
    // Each refusal goes through here. A from of 0 or more highlights the text from that character
    // to the end, ready to be typed over; -1 leaves the selection alone, as the box is empty then.
    const auto refuse = [&](const QString& text, const QString& title, qsizetype from) {
        prompter.tell(text, title, Prompter::Icon::Information);
        txtFileName->setFocus(Qt::OtherFocusReason);
        if (from >= 0)
            txtFileName->setSelection(static_cast<int>(from),
                                      static_cast<int>(txtFileName->text().size() - from));
        return false;
    };
    const QString file = txtFileName->text();
    if (file.isEmpty())
        return refuse(NoFileNameText, NoFileNameTitle, -1);
    // This runs before the remaining checks, so the copied name stays in the box even if the file
    // name is then refused.
    if (txtMapName->text().isEmpty())
        txtMapName->setText(file);
    // Only the part from the first dot on is highlighted: for "q3dm17.bsp" stop is 6 and the
    // selection covers 10 - 6 = 4 characters, ".bsp", so one key press removes the extension.
    if (const qsizetype stop = file.indexOf(u'.'); stop >= 0)
        return refuse(ExtensionText, WarningTitle, stop);
    if (file.contains(u' '))
        return refuse(BlankText, WarningTitle, 0);
    // Results other than Unsafe and NotAscii count as valid, so a new NameCheck value is accepted
    // unless it gets a case of its own.
    switch (CatalogueAppender::checkName(file, false)) {
    case CatalogueAppender::NameCheck::Unsafe:
        return refuse(UnsafeText, WarningTitle, 0);
    case CatalogueAppender::NameCheck::NotAscii:
        return refuse(NotAsciiText, WarningTitle, 0);
    default:
        return true;
    }
}

void MapDialog::Command1_Click() {
    // The base class turns the close into reject() and that into done(), which empties the boxes.
    close();
}

void MapDialog::done(int result) {
    // Emptied before the base class ends the dialog, so a slot on its accepted, rejected or
    // finished signal already finds both boxes empty.
    txtFileName->clear();
    txtMapName->clear();
    QDialog::done(result);
}
