#include "Browser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <random>
#include <set>

namespace Zelnor::Test {
namespace {

/// Names whose letters fold in ways that ASCII does not show: several forms of one letter, letters outside the
/// basic plane, and a sign that folds to a plain letter.
const QStringList NAMES{
    QStringLiteral("Große Straße für Ärzte"),
    QStringLiteral("ΣΊΣΥΦΟΣ ΚΑΙ ΣΙΣΥΦΟς"),
    QStringLiteral("Пресет Видео ЁЖ"),
    QString::fromUtf8("\xF0\x90\x90\x80\xF0\x90\x90\x81 Deseret"),
    QString::fromUtf8("\xE2\x84\xAA"
                      "elvin 4K"),
    QStringLiteral("İstanbul ıi IDE"),
    QStringLiteral("ǅungla ǆ Ǆ"),
    QStringLiteral("Mp4 for the PHONE"),
    QStringLiteral("µs and ſtyle"),
};

class Searching : public Browser
{
protected:
    Searching()
    {
        for (const QString& name : NAMES)
            SaveUserPreset(name.toStdString());
        browser->Initialize(storage);
        Show(*browser);
    }

    /// Every text that a row may be found by, for drawing search texts from.
    QStringList Haystacks() const
    {
        QStringList texts;
        QTreeWidget* tree = Tree("searchTree");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            texts << tree->topLevelItem(i)->data(0, Gui::PresetNameRole).toString()
                  << tree->topLevelItem(i)->data(0, Gui::PresetExtensionRole).toString();
        }
        return texts;
    }

    /// The Search tree lists every stored preset once, and shows exactly the rows that \a text finds in their
    /// name or extension, compared as Qt compares without letter case.
    void ExpectSearchTreeFollows(const QString& text, const std::string& step) const
    {
        QTreeWidget* tree = Tree("searchTree");
        std::multiset<std::string> listed;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = tree->topLevelItem(i);
            listed.insert(IdOf(row));
            const bool found = row->data(0, Gui::PresetNameRole).toString().contains(text, Qt::CaseInsensitive)
                               || row->data(0, Gui::PresetExtensionRole).toString().contains(text, Qt::CaseInsensitive);
            ASSERT_EQ(row->isHidden(), !found)
                << step << ": row " << IdOf(row) << " for the text " << text.toStdString();
        }
        std::multiset<std::string> stored;
        for (const Conf::PresetPtr& preset : storage->GetPresets())
            stored.insert(preset->GetId());
        ASSERT_EQ(listed, stored) << step;
    }
};

/// The Search row of the user preset named \a name.
QTreeWidgetItem* RowNamed(QTreeWidget* tree, const QString& name)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->data(0, Gui::PresetNameRole).toString() == name)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

TEST_F(Searching, LettersAreComparedAsQtFoldsThem)
{
    // Each text finds the name as QString::contains() finds it without letter case, and only it.
    const struct
    {
        const char* text;
        const char* name;
    } cases[] = {
        {"σίσυφοσ", "ΣΊΣΥΦΟΣ ΚΑΙ ΣΙΣΥΦΟς"}, // a final sigma folds as the other two forms
        {"φος κ", "ΣΊΣΥΦΟΣ ΚΑΙ ΣΙΣΥΦΟς"},
        {"KELVIN", "\xE2\x84\xAA"
                   "elvin 4K"}, // the Kelvin sign folds to a k
        {"\xF0\x90\x90\xA8\xF0\x90\x90\xA9", "\xF0\x90\x90\x80\xF0\x90\x90\x81 Deseret"}, // outside the basic plane
        {"μS AND STYLE", "µs and ſtyle"}, // the micro sign and the long s fold to Greek mu and s
        {"ǄUNGLA ǅ", "ǅungla ǆ Ǆ"},       // the three forms of one digraph
        {"ärzte", "Große Straße für Ärzte"},
        {"пресет видео ёж", "Пресет Видео ЁЖ"},
    };
    QTreeWidget* tree = Tree("searchTree");
    for (const auto& [text, name] : cases) {
        const QString typed = QString::fromUtf8(text);
        SearchField()->setText(typed);
        int shown = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            shown += tree->topLevelItem(i)->isHidden() ? 0 : 1;
        const QTreeWidgetItem* row = RowNamed(tree, QString::fromUtf8(name));
        ASSERT_TRUE(row) << name;
        EXPECT_TRUE(QString::fromUtf8(name).contains(typed, Qt::CaseInsensitive)) << text;
        EXPECT_FALSE(row->isHidden()) << text;
        EXPECT_EQ(shown, 1) << text;
        ExpectSearchTreeFollows(typed, text);
    }
}

TEST_F(Searching, ARowThatTheHostRenamesIsFoundByItsNewNameFromTheNextKeystrokeOn)
{
    QTreeWidget* tree = Tree("searchTree");
    QLineEdit* field = SearchField();
    field->setFocus();
    TypeOver(field, "phon");
    QTreeWidgetItem* phone = RowNamed(tree, QStringLiteral("Mp4 for the PHONE"));
    QTreeWidgetItem* other = RowNamed(tree, QStringLiteral("Пресет Видео ЁЖ"));
    ASSERT_FALSE(phone->isHidden());
    ASSERT_TRUE(other->isHidden());

    // A longer text hides no row that the shorter one hid, unless the row's name changed since.
    other->setData(0, Gui::PresetNameRole, QStringLiteral("Telephone"));
    QTest::keyClicks(field, "e");
    EXPECT_FALSE(other->isHidden()) << "found by its new name";
    ExpectSearchTreeFollows(QStringLiteral("phone"), "after a longer text");

    // A shorter text shows every row that the longer one showed, unless the row's name changed since.
    phone->setData(0, Gui::PresetNameRole, QStringLiteral("Tablet"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(phone->isHidden()) << "no longer found by its old name";
    ExpectSearchTreeFollows(QStringLiteral("phon"), "after a shorter text");
}

/// Some of the letters of \a text in the other case, letter by letter.
QString CaseVariant(const QString& text, std::mt19937& random)
{
    QVector<uint> letters = text.toUcs4();
    for (uint& letter : letters)
        letter = random() % 2 ? QChar::toUpper(letter) : QChar::toLower(letter);
    return QString::fromUcs4(letters.data(), letters.size());
}

/// \a count letters of \a text from a place drawn at random; a letter outside the basic plane stays whole.
QString PieceOf(const QString& text, int count, std::mt19937& random)
{
    const QVector<uint> letters = text.toUcs4();
    if (letters.isEmpty())
        return {};
    const int from = static_cast<int>(random() % letters.size());
    return QString::fromUcs4(letters.data() + from, std::min(count, letters.size() - from));
}

/// Types \a text into the focused field as a keyboard of its script does: one key press that carries it.
void TypeLetters(QLineEdit* field, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

TEST_F(Searching, EveryTextShowsExactlyTheRowsThatItFinds)
{
    std::mt19937 random(20261230);
    QLineEdit* field = SearchField();
    field->setFocus();
    // What the rows follow: the last text that was not empty, or the field's text at the last refill; none
    // while the host's last rename has not yet met a search.
    QString followed;
    bool renamed = false;
    int renames = 0;
    QObject::connect(field, &QLineEdit::textChanged, [&](const QString& text) {
        if (!text.isEmpty()) {
            followed = text;
            renamed = false;
        }
    });

    for (int step = 0; step < 400; ++step) {
        const QStringList haystacks = Haystacks();
        const QString& source = haystacks.at(static_cast<int>(random() % haystacks.size()));
        switch (random() % 8) {
        case 0:
        case 1:
            // Typed on: a letter of some row, or one that no row holds.
            TypeLetters(field,
                        CaseVariant(random() % 5 == 0 ? QStringLiteral("q") : PieceOf(source, 1, random), random));
            break;
        case 2:
        case 3:
            QTest::keyClick(field, Qt::Key_Backspace);
            break;
        case 4:
            // Replaced by a piece of some row's text, in another case.
            field->setText(CaseVariant(PieceOf(source, 1 + static_cast<int>(random() % 6), random), random));
            break;
        case 5:
            field->setText(field->text() + CaseVariant(PieceOf(source, 2, random), random));
            break;
        case 6: {
            // The host writes a row's name, as it may do to any row that the lookups hand out.
            QTreeWidget* tree = Tree("searchTree");
            QTreeWidgetItem* row = tree->topLevelItem(static_cast<int>(random() % tree->topLevelItemCount()));
            row->setData(0, Gui::PresetNameRole,
                         NAMES.at(static_cast<int>(random() % NAMES.size())) + QString::number(++renames));
            renamed = true;
            break;
        }
        default:
            // A new user preset rebuilds the rows, which the text in the field then filters.
            SaveUserPreset(CaseVariant(PieceOf(source, 8, random), random).toStdString() + " copy");
            followed = field->text();
            renamed = false;
            break;
        }
        if (!renamed) {
            ASSERT_NO_FATAL_FAILURE(ExpectSearchTreeFollows(followed, "step " + std::to_string(step)));
        }
    }
}

} // namespace
} // namespace Zelnor::Test
