// What bare Qt needs for the same work as the library: the floors that the library's figures are set beside.

#include "Catalog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringMatcher>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextDocument>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace Zelnor::Bench {

namespace {

// The roles that the browser's rows carry, by their numbers.
constexpr int ID_ROLE = Qt::UserRole + 1;
constexpr int NAME_ROLE = Qt::UserRole + 2;
constexpr int EXTENSION_ROLE = Qt::UserRole + 3;
constexpr int GROUP_TAG_ROLE = Qt::UserRole + 4;
constexpr int TITLE_ROLE = Qt::UserRole + 5;
constexpr int DESCRIPTION_ROLE = Qt::UserRole + 6;
constexpr int NO_BADGE_ROLE = Qt::UserRole + 7;
constexpr int FIRST_BADGE_ROLE = Qt::UserRole + 8;
constexpr int BADGE_COUNT = 5;
constexpr int BADGE_ROLE = Qt::UserRole + 14;
constexpr int NEEDS_ELIDE_ROLE = Qt::UserRole + 15;

const QString EXTENSION = QStringLiteral("mp4");

/// Rows of the browser's height whose rich text is painted as the browser paints it: the style draws the
/// icon, and the text is laid out anew at each paint.
class RichRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QTextDocument document;
        document.setHtml(opt.text);
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        painter->save();
        painter->translate(text.topLeft());
        document.drawContents(painter, QRect(QPoint(0, 0), text.size()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override
    {
        return {ShownBrowser().searchTree.width(), ShownBrowser().rowHeight};
    }
};

/// The two lines of a row in the browser's markup, elided to \a width, and the whole as its tool tip when
/// something was cut; a description is elided once for each width, as descriptions repeat.
struct RowTexts
{
    RowTexts(const QString& title, const QString& description, int width, const QFontMetrics& metrics,
             QHash<QPair<QString, int>, QString>& descriptions)
    {
        const QString shownTitle = metrics.elidedText(title, Qt::ElideRight, width);
        const QPair<QString, int> key(description, width);
        auto shownDescription = descriptions.constFind(key);
        if (shownDescription == descriptions.constEnd())
            shownDescription = descriptions.insert(key, metrics.elidedText(description, Qt::ElideRight, width));
        const QString size = QString::number(11);
        if (shownTitle != title || *shownDescription != description)
            toolTip = QStringLiteral("<p style='white-space:pre'><span style=\"color: %1\">%2</span><br>"
                                     "<span style=\"color: %3; font-size: %4px;\">%5</span></p>")
                          .arg(QStringLiteral("#000000"), title.toHtmlEscaped(), QStringLiteral("#767676"), size,
                               description.toHtmlEscaped());
        display = QStringLiteral("<span style=\"color: %1\">%2</span><br>"
                                 "<span style=\"color: %3; font-size: %4px\">%5</span>")
                      .arg(QStringLiteral("#000000"), shownTitle.toHtmlEscaped(), QStringLiteral("#767676"), size,
                           shownDescription->toHtmlEscaped());
    }

    QString display;
    QString toolTip;
};

/// The browser's window in bare Qt: five trees in the tabs of a window of the browser's size, each as
/// large as the browser's, whose rows are as high as the browser's. Like the library's, its process holds
/// the presets that the rows show, made before the rows: where the rows lie in memory, and so how fast
/// Qt walks them, follows from what the process holds.
class FloorBrowser
{
public:
    explicit FloorBrowser(int count)
        : m_presets(SyntheticCatalog(count))
        , m_delegate(&m_window)
    {
        for (const Conf::PresetPtr& preset : m_presets.presets)
            m_names.push_back(QString::fromStdString(preset->GetName()));
        const BrowserShape& shape = ShownBrowser();
        auto* layout = new QVBoxLayout(&m_window);
        auto* tabs = new QTabWidget;
        layout->addWidget(tabs);
        m_search = new QLineEdit;
        layout->addWidget(m_search);
        for (QTreeWidget*& tree : m_trees) {
            tree = new QTreeWidget;
            tree->setHeaderHidden(true);
            tree->setIconSize(QSize(shape.rowHeight, shape.rowHeight));
            tree->setItemDelegate(&m_delegate);
            tree->setFixedSize(shape.searchTree);
            tabs->addTab(tree, QStringLiteral("tab"));
        }
        tabs->setCurrentWidget(SearchTree());
        m_window.resize(shape.window);
        m_window.show();
        QApplication::processEvents();

        QPixmap image(shape.rowHeight, shape.rowHeight);
        image.fill(Qt::darkCyan);
        m_icon = QIcon(image);
        for (QIcon& badge : m_badges) {
            QPixmap mark(16, 16);
            mark.fill(Qt::darkRed);
            badge = QIcon(mark);
        }
    }

    QTreeWidget* SearchTree() const { return m_trees[4]; }
    /// The field that the keystrokes go to.
    QLineEdit* SearchField() const { return m_search; }

    /// Rebuilds the rows as the browser's refill does: a format group and a device group that hold every
    /// preset, and the flat list of the Search tab; the last-used and image tabs stay empty, as the
    /// browser's do with these presets. Each preset's title is elided once for the two group tabs, whose
    /// rows are equally wide, and once for the wider Search rows.
    void Refill()
    {
        const BrowserShape& shape = ShownBrowser();
        const QFontMetrics metrics(m_window.font());
        QHash<QPair<QString, int>, QString> descriptions;
        QList<QTreeWidgetItem*> groupRows[2];
        QList<QTreeWidgetItem*> searchRows;
        for (QTreeWidget* tree : m_trees)
            tree->clear();
        for (const QString& name : m_names) {
            const QString title = QStringLiteral("%1 (*.%2)").arg(name, EXTENSION);
            const RowTexts inGroup(title, shape.description, shape.groupTextWidth, metrics, descriptions);
            const RowTexts alone(title, shape.description, shape.textWidth, metrics, descriptions);
            for (QList<QTreeWidgetItem*>& rows : groupRows)
                rows << Row(name, title, inGroup);
            searchRows << Row(name, title, alone);
        }
        for (int group = 0; group < 2; ++group) {
            auto* row = new QTreeWidgetItem;
            const QString tag = group == 0 ? QStringLiteral("format_mp4") : QStringLiteral("device_phone");
            const RowTexts texts(tag, QString(), shape.textWidth, metrics, descriptions);
            row->setData(0, TITLE_ROLE, tag);
            row->setData(0, BADGE_ROLE, NO_BADGE_ROLE);
            row->setData(0, Qt::DecorationRole, m_icon);
            row->setData(0, GROUP_TAG_ROLE, tag);
            row->setData(0, Qt::ToolTipRole, texts.toolTip);
            row->setData(0, Qt::DisplayRole, texts.display);
            row->setData(0, NEEDS_ELIDE_ROLE, false);
            row->addChildren(groupRows[group]);
            m_trees[group + 1]->addTopLevelItem(row);
        }
        SearchTree()->addTopLevelItems(searchRows);
        QApplication::processEvents();
    }

private:
    QTreeWidgetItem* Row(const QString& name, const QString& title, const RowTexts& texts) const
    {
        auto* row = new QTreeWidgetItem;
        row->setData(0, ID_ROLE, name);
        row->setData(0, NAME_ROLE, name);
        row->setData(0, EXTENSION_ROLE, EXTENSION);
        row->setData(0, TITLE_ROLE, title);
        row->setData(0, DESCRIPTION_ROLE, ShownBrowser().description);
        for (int badge = 0; badge < BADGE_COUNT; ++badge)
            row->setData(0, FIRST_BADGE_ROLE + badge, m_badges.at(badge));
        row->setData(0, BADGE_ROLE, NO_BADGE_ROLE);
        row->setData(0, Qt::DecorationRole, m_icon);
        row->setData(0, Qt::ToolTipRole, texts.toolTip);
        row->setData(0, Qt::DisplayRole, texts.display);
        row->setData(0, NEEDS_ELIDE_ROLE, false);
        return row;
    }

    StandIn::PresetCatalog m_presets;
    QWidget m_window;
    RichRows m_delegate;
    std::array<QTreeWidget*, 5> m_trees{};
    QLineEdit* m_search = nullptr;
    std::vector<QString> m_names;
    QIcon m_icon;
    std::array<QIcon, BADGE_COUNT> m_badges;
};

void RefillFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    FloorBrowser browser(count);
    for (auto _ : state)
        browser.Refill();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RefillFloor)->Arg(1000)->Arg(10000)->Arg(50000)->MinTime(2)->Unit(benchmark::kMillisecond);

/// One keystroke into the search field, by the browser's own mechanism in bare Qt: each row keeps case-folded copies of
/// its name and extension and the state that the last text gave it; a text that holds the last one compares only the
/// shown rows, a text that the last one holds only the hidden ones, and only the rows whose state changes are touched.
void SearchFloor(benchmark::State& state)
{
    struct Folded
    {
        QString name;
        QString extension;
        bool shown = true;
    };

    const int count = static_cast<int>(state.range(0));
    FloorBrowser browser(count);
    browser.Refill();
    QTreeWidget* tree = browser.SearchTree();
    std::vector<Folded> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree->topLevelItem(i);
        rows.push_back({row->data(0, NAME_ROLE).toString().toCaseFolded(),
                        row->data(0, EXTENSION_ROLE).toString().toCaseFolded()});
    }

    QString last;
    QObject::connect(browser.SearchField(), &QLineEdit::textChanged, [&](const QString& typed) {
        const QString text = typed.toCaseFolded();
        const bool narrows = text.contains(last);
        const bool widens = last.contains(text);
        const QStringMatcher matcher(text);
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            Folded& row = rows[i];
            if (row.shown ? widens : narrows)
                continue;
            const bool matches = matcher.indexIn(row.name) >= 0 || matcher.indexIn(row.extension) >= 0;
            if (matches != row.shown) {
                row.shown = matches;
                tree->setRowHidden(i, QModelIndex(), !matches);
            }
        }
        last = text;
    });
    std::size_t keystroke = 0;
    for (auto _ : state) {
        browser.SearchField()->setText(SearchText(keystroke++));
        QApplication::processEvents();
    }
}
BENCHMARK(SearchFloor)->Arg(1000)->Arg(10000)->Arg(50000)->MinTime(1)->Unit(benchmark::kMillisecond);

/// One keystroke into the search field, the plain way: every row's name and extension is matched case-insensitively,
/// and every row is hidden or shown in place.
void SearchEveryRowFloor(benchmark::State& state)
{
    FloorBrowser browser(static_cast<int>(state.range(0)));
    browser.Refill();
    QTreeWidget* tree = browser.SearchTree();
    QObject::connect(browser.SearchField(), &QLineEdit::textChanged, [tree](const QString& text) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = tree->topLevelItem(i);
            const bool matches = row->data(0, NAME_ROLE).toString().contains(text, Qt::CaseInsensitive)
                                 || row->data(0, EXTENSION_ROLE).toString().contains(text, Qt::CaseInsensitive);
            tree->setRowHidden(i, QModelIndex(), !matches);
        }
    });
    std::size_t keystroke = 0;
    for (auto _ : state) {
        browser.SearchField()->setText(SearchText(keystroke++));
        QApplication::processEvents();
    }
}
BENCHMARK(SearchEveryRowFloor)->Arg(10000)->MinTime(1)->Unit(benchmark::kMillisecond);

/// One keystroke over every preset name by a proxy model, whose view only ever holds the matching rows.
void SearchProxyFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QStandardItemModel model;
    for (const std::string& name : SyntheticNames(count))
        model.appendRow(new QStandardItem(QString::fromStdString(name)));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTreeView view;
    RichRows height;
    view.setItemDelegate(&height);
    view.setModel(&proxy);
    view.resize(ShownBrowser().searchTree);
    view.show();
    QApplication::processEvents();

    std::size_t keystroke = 0;
    for (auto _ : state) {
        proxy.setFilterFixedString(SearchText(keystroke++));
        QApplication::processEvents();
    }
}
BENCHMARK(SearchProxyFloor)->Arg(10000)->MinTime(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Zelnor::Bench
