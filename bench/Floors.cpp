// What bare Qt needs for the same work as the library: the floors that the library's figures are set beside.

#include "Catalog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

#include <array>

namespace Zelnor::Bench {

namespace {

constexpr int FIRST_ROLE = Qt::UserRole + 1;
constexpr int ROLE_COUNT = 15;
constexpr int ROW_WIDTH = 360;

/// One row as the browser makes it: its roles, one icon shared by every row, and two elided lines.
QTreeWidgetItem* Row(const QString& name, const QIcon& icon, const QFontMetrics& metrics)
{
    auto* row = new QTreeWidgetItem;
    row->setData(0, Qt::DecorationRole, icon);
    for (int role = FIRST_ROLE; role < FIRST_ROLE + ROLE_COUNT; ++role)
        row->setData(0, role, name);
    const QString title = metrics.elidedText(name + QStringLiteral(" (*.mp4)"), Qt::ElideRight, ROW_WIDTH);
    const QString description = metrics.elidedText(QStringLiteral("H.264, AAC, 1920x1080"), Qt::ElideRight, ROW_WIDTH);
    row->setData(0, Qt::DisplayRole, title + QStringLiteral("<br>") + description);
    return row;
}

/// The preset rows of a refill: one tree with every preset under a device group, one with every preset under
/// a format group, and one flat search list.
void RefillFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<QString> names;
    for (const std::string& name : SyntheticNames(count))
        names.push_back(QString::fromStdString(name));

    QTabWidget window;
    std::array<QTreeWidget*, 3> trees{};
    for (QTreeWidget*& tree : trees) {
        tree = new QTreeWidget;
        window.addTab(tree, QStringLiteral("tab"));
    }
    window.resize(400, 600);
    window.show();
    QApplication::processEvents();

    QPixmap image(32, 32);
    image.fill(Qt::darkCyan);
    const QFontMetrics metrics(window.font());
    for (auto _ : state) {
        const QIcon icon(image);
        for (std::size_t tree = 0; tree < trees.size(); ++tree) {
            trees[tree]->clear();
            QList<QTreeWidgetItem*> rows;
            rows.reserve(count);
            for (const QString& name : names)
                rows << Row(name, icon, metrics);
            if (tree < 2) {
                auto* group = new QTreeWidgetItem(trees[tree]);
                group->addChildren(rows);
            } else {
                trees[tree]->addTopLevelItems(rows);
            }
        }
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RefillFloor)->Arg(1000)->Arg(10000)->MinTime(2)->Unit(benchmark::kMillisecond);

/// One keystroke as the browser's Search tab takes it, in bare Qt: every row stays in the tree, its name and
/// extension are matched case-insensitively, and the rows that do not match are hidden in place.
void SearchTreeFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    constexpr int nameRole = FIRST_ROLE + 1;
    constexpr int extensionRole = FIRST_ROLE + 2;
    QTreeWidget tree;
    QPixmap image(32, 32);
    image.fill(Qt::darkCyan);
    const QIcon icon(image);
    const QFontMetrics metrics(tree.font());
    QList<QTreeWidgetItem*> rows;
    for (const std::string& name : SyntheticNames(count)) {
        QTreeWidgetItem* row = Row(QString::fromStdString(name), icon, metrics);
        row->setData(0, extensionRole, QStringLiteral("mp4"));
        rows << row;
    }
    tree.addTopLevelItems(rows);
    tree.resize(400, 600);
    tree.show();
    QApplication::processEvents();

    std::size_t keystroke = 0;
    for (auto _ : state) {
        const QString text = SearchText(keystroke++);
        for (int i = 0; i < rows.size(); ++i) {
            const QTreeWidgetItem* row = rows.at(i);
            const bool matches = row->data(0, nameRole).toString().contains(text, Qt::CaseInsensitive)
                                 || row->data(0, extensionRole).toString().contains(text, Qt::CaseInsensitive);
            tree.setRowHidden(i, QModelIndex(), !matches);
        }
        QApplication::processEvents();
    }
}
BENCHMARK(SearchTreeFloor)->Arg(10000)->MinTime(1)->Unit(benchmark::kMillisecond);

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
    view.setModel(&proxy);
    view.resize(400, 600);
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
