#include "PresetTreeWidget.h"

#include "Logging.h"
#include "PresetItemDelegate.h"
#include "PresetSearchRow.h"
#include "PresetTreeEventFilters.h"
#include "Settings.h"
#include "ui_PresetTreeWidget.h"

#include <Util/RemoveMacFocusBorder.h>

#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace Zelnor::Gui {

namespace {

const QColor PRESET_TITLE_TEXT_DEFAULT_COLOR(QStringLiteral("#000000"));
const QColor PRESET_DESCRIPTION_TEXT_DEFAULT_COLOR(QStringLiteral("#767676"));
const QColor PRESET_BACKGROUND_DEFAULT_COLOR(QStringLiteral("#71c6ed"));

/// How long a hidden browser refuses to be shown again.
constexpr int SHOW_AGAIN_DELAY_MS = 200;

/// How many refills may follow one another while the storage keeps reporting changes during them.
constexpr int MAX_REFILLS_IN_A_ROW = 4;

} // namespace

PresetTreeWidget::PresetTreeWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_PresetTreeWidget>())
    , m_localization(Core::GetLocalizationManagerForDomain("core"))
    , m_presetTitleColor(PRESET_TITLE_TEXT_DEFAULT_COLOR)
    , m_presetDescriptionColor(PRESET_DESCRIPTION_TEXT_DEFAULT_COLOR)
    , m_presetBackgroundColor(PRESET_BACKGROUND_DEFAULT_COLOR)
{
    m_ui->setupUi(this);
    // A style sheet sets the style properties now, before the delegate takes its share of them.
    ensurePolished();

    m_losslessIcon = QIcon(QStringLiteral(":/presets/lossless_ready.png"));
    m_intelHwIcon = QIcon(QStringLiteral(":/presets/intel_hw_ready.png"));
    m_intelSwIcon = QIcon(QStringLiteral(":/presets/intel_sw_ready.png"));
    m_cudaIcon = QIcon(QStringLiteral(":/presets/cuda_ready.png"));
    m_nvencIcon = QIcon(QStringLiteral(":/presets/nvenc_ready.png"));

    m_itemDelegate = new PresetItemDelegate(m_ui->lastUsedTree->iconSize().height(), this);
    m_itemDelegate->SetPresetBackgroundColor(m_presetBackgroundColor);
    m_itemDelegate->SetPresetAdditionalIconSpacing(m_presetAdditionalIconSpacing);
    m_itemDelegate->SetPresetNestedSpacing(m_presetNestedSpacing);
    const QList<QTreeWidget*> trees{m_ui->lastUsedTree, m_ui->searchTree, m_ui->devicesTree, m_ui->imagesTree,
                                    m_ui->formatsTree};
    for (QTreeWidget* tree : trees) {
        tree->setItemDelegate(m_itemDelegate);
        tree->setExpandsOnDoubleClick(false);
        tree->setAttribute(Qt::WA_MouseTracking);
        tree->setAttribute(Qt::WA_Hover);
    }

    FitSearchField();

    connect(m_ui->search, &QLineEdit::textChanged, this, &PresetTreeWidget::OnSearchTextChanged);
    connect(m_ui->treeTab, &QTabWidget::currentChanged, this, &PresetTreeWidget::OnTypeSwitched);
    for (QTreeWidget* tree : trees)
        connect(tree, &QTreeWidget::itemClicked, this, &PresetTreeWidget::OnItemActivated);
    for (QTreeWidget* tree : trees)
        connect(tree, &QTreeWidget::itemEntered, this, &PresetTreeWidget::SelectPresetTreeItem);

    auto* leaveFilter = new PresetTreeLeaveEventFilter(this);
    m_ui->treeTab->installEventFilter(leaveFilter);
    connect(leaveFilter, &PresetTreeLeaveEventFilter::mouseLeaved, this, &PresetTreeWidget::ClearSelection);

    auto* keyFilter = new PresetTreeKeySelectEventFilter(this);
    m_ui->search->installEventFilter(keyFilter);
    connect(keyFilter, &PresetTreeKeySelectEventFilter::keyUpPressed, this, &PresetTreeWidget::OnKeyUpPressed);
    connect(keyFilter, &PresetTreeKeySelectEventFilter::keyDownPressed, this, &PresetTreeWidget::OnKeyDownPressed);
    connect(keyFilter, &PresetTreeKeySelectEventFilter::keyLeftPressed, this, &PresetTreeWidget::OnKeyLeftPressed);
    connect(keyFilter, &PresetTreeKeySelectEventFilter::keyRightPressed, this, &PresetTreeWidget::OnKeyRightPressed);
    connect(keyFilter, &PresetTreeKeySelectEventFilter::keyEnterPressed, this, &PresetTreeWidget::OnKeyEnterPressed);

    m_ui->treeTab->installEventFilter(new TabBarStretchEventFilter(m_ui->treeTab));

    // The user reaches the Search page by typing, never by the tab; the page itself stays enabled.
    SetTabEnabled(m_ui->searchTab, false);

    Util::RemoveMacFocusBorder(m_ui->search);
}

PresetTreeWidget::~PresetTreeWidget()
{
    if (m_presetStorage)
        m_presetStorage->Unsubscribe(this);
}

void PresetTreeWidget::Initialize(boost::intrusive_ptr<ClientAPI::PresetStorage> storage)
{
    if (!storage)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Preset storage is not set")));

    if (m_presetStorage)
        m_presetStorage->Unsubscribe(this);
    m_presetStorage = std::move(storage);
    m_presetStorage->Subscribe(this);
    Refresh(Refill::Presets);
}

void PresetTreeWidget::LoadPresets()
{
    if (m_presetStorage)
        Refresh(Refill::Presets);
}

void PresetTreeWidget::OnNewPreset()
{
    Refresh(Refill::Presets);
}

void PresetTreeWidget::OnDeleteUserPreset()
{
    Refresh(Refill::Presets);
}

void PresetTreeWidget::Redraw()
{
    Refresh(Refill::RowsAndHeight);
}

void PresetTreeWidget::Refresh(Refill refill)
{
    m_pendingRefill = std::max(m_pendingRefill, refill);
    if (m_refreshing)
        return;

    const QScopedValueRollback<bool> refreshing(m_refreshing, true);
    // A storage that reports a change on every read would keep the browser refilling for ever.
    for (int round = 0; m_pendingRefill != Refill::None; ++round) {
        if (round == MAX_REFILLS_IN_A_ROW) {
            LOG(ERROR) << "The preset storage reports changes while it is being read, " << round
                       << " times in a row: the browser shows the presets as it read them last";
            m_pendingRefill = Refill::None;
            break;
        }
        try {
            RunRefill(std::exchange(m_pendingRefill, Refill::None));
        } catch (const std::exception& error) {
            // Neither the storage that reported a change nor Qt's event delivery may see the failure.
            LOG(ERROR) << "The presets could not all be shown:\n" << boost::diagnostic_information(error);
        }
    }
}

void PresetTreeWidget::RunRefill(Refill refill)
{
    if (refill == Refill::None)
        return;
    // A read of the list that failed is still owed, by every refill: rows made from the list read before it
    // would show presets that the storage no longer holds, and leave out those that it holds now.
    if (refill == Refill::LastUsed && !m_presetsUnread) {
        RefillLastUsed();
        return;
    }
    if (refill == Refill::Presets || m_presetsUnread) {
        m_presetsUnread = true;
        m_presets = m_presetStorage->GetPresets();
        m_presetsUnread = false;
    }
    FillPresets();
    if (refill == Refill::Presets || refill == Refill::RowsAndHeight)
        UpdateTreesHeight();
}

void PresetTreeWidget::FillPresets()
{
    // An emptied storage leaves the rows as they were.
    if (m_presets.empty())
        return;

    // Fresh rows have no badge yet, and are elided as they are made: a pass of ElideTextInAllItems()
    // would find nothing left to do.
    const RefillScope refill(*this, RefillScope::Eliding::AsRowsAreMade);
    FillPresetsLastUsed();
    FillPresetsFormats();
    FillPresetsDevices();
    FillPresetImages();
    FillPresetsSearch();
    // The new Search rows are shown, as the empty text shows them.
    const QString text = m_ui->search->text();
    if (!text.isEmpty())
        FilterPresets(text);
}

void PresetTreeWidget::UpdateTreesHeight()
{
    if (m_searchItems.isEmpty())
        return;

    // Before the browser is first shown, the tab bar has not been given its height yet.
    const QTreeWidget* tree = m_ui->lastUsedTree;
    m_ui->treeTab->setFixedHeight(tree->iconSize().height() * Settings::lastUsedPresetsHistoryLengthDefault
                                  + m_ui->treeTab->tabBar()->sizeHint().height() + 2 * tree->lineWidth());
    // Only the height follows: the rows were just elided for the width that the browser has.
    resize(width(), sizeHint().height());
}

void PresetTreeWidget::SelectDisplayMode(DisplayMode mode)
{
    // The mode names the page that is shown, so a page that the host took out cannot become the mode.
    QWidget* const pages[] = {m_ui->lastUsedTab, m_ui->formatsTab, m_ui->devicesTab, m_ui->imagesTab, m_ui->searchTab};
    QWidget* page = pages[static_cast<int>(mode)];
    if (mode == m_displayMode || m_ui->treeTab->indexOf(page) < 0)
        return;

    m_previousDisplayMode = m_displayMode;
    m_displayMode = mode;
    m_ui->treeTab->setCurrentWidget(page);
}

void PresetTreeWidget::SetTabEnabled(QWidget* page, bool enabled)
{
    const int tab = m_ui->treeTab->indexOf(page);
    if (tab < 0)
        return;
    // The tab bar leaves a tab that it disables, but the page shown stays: the keys and the host reach
    // disabled tabs too.
    QWidget* shown = m_ui->treeTab->currentWidget();
    const QSignalBlocker quiet(m_ui->treeTab);
    m_ui->treeTab->tabBar()->setTabEnabled(tab, enabled);
    m_ui->treeTab->setCurrentWidget(shown);
}

void PresetTreeWidget::ShowLastUsed()
{
    m_ui->treeTab->setCurrentWidget(m_ui->lastUsedTab);
}

void PresetTreeWidget::ShowDevices()
{
    m_ui->treeTab->setCurrentWidget(m_ui->devicesTab);
}

void PresetTreeWidget::ShowFormats()
{
    m_ui->treeTab->setCurrentWidget(m_ui->formatsTab);
}

void PresetTreeWidget::ShowImages()
{
    m_ui->treeTab->setCurrentWidget(m_ui->imagesTab);
}

void PresetTreeWidget::ShowSearch()
{
    m_ui->treeTab->setCurrentWidget(m_ui->searchTab);
}

QTreeWidget* PresetTreeWidget::CurrentTreeWidget() const
{
    const QWidget* page = m_ui->treeTab->currentWidget();
    if (page == m_ui->lastUsedTab)
        return m_ui->lastUsedTree;
    if (page == m_ui->devicesTab)
        return m_ui->devicesTree;
    if (page == m_ui->formatsTab)
        return m_ui->formatsTree;
    if (page == m_ui->imagesTab)
        return m_ui->imagesTree;
    if (page == m_ui->searchTab)
        return m_ui->searchTree;
    return nullptr;
}

void PresetTreeWidget::RemoveTabItem(const QString& name)
{
    QWidget* page = m_ui->treeTab->findChild<QWidget*>(name);
    const int index = page ? m_ui->treeTab->indexOf(page) : -1;
    if (index < 0)
        return;
    m_ui->treeTab->removeTab(index);
    if (page == m_ui->searchTab)
        FitSearchField();
}

bool PresetTreeWidget::HasSearchTab() const
{
    return m_ui->treeTab->indexOf(m_ui->searchTab) >= 0;
}

void PresetTreeWidget::FitSearchField()
{
    // Without its page a search would find nothing that the user can see: the field then takes no text,
    // and serves only the keys that move through the shown tab.
    m_ui->search->setReadOnly(!HasSearchTab());
    m_ui->search->setPlaceholderText(HasSearchTab() ? tr("Find Presets") : QString());
}

void PresetTreeWidget::setVisible(bool visible)
{
    if (visible) {
        if (!m_allowVisible)
            return;
        QWidget::setVisible(true);
        QTimer::singleShot(0, m_ui->search, qOverload<>(&QWidget::setFocus));
        return;
    }

    QWidget::setVisible(false);
    m_allowVisible = false;
    QTimer::singleShot(SHOW_AGAIN_DELAY_MS, this, &PresetTreeWidget::AllowToBecameVisible);
}

void PresetTreeWidget::AllowToBecameVisible()
{
    m_allowVisible = true;
}

void PresetTreeWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;

    m_ui->retranslateUi(this);
    Refresh(Refill::Rows);
    FitSearchField();
}

void PresetTreeWidget::SetPresetBackgroundColor(const QColor& color)
{
    m_presetBackgroundColor = color;
    if (m_itemDelegate)
        m_itemDelegate->SetPresetBackgroundColor(m_presetBackgroundColor);
}

void PresetTreeWidget::SetPresetAdditionalIconSpacing(int spacing)
{
    m_presetAdditionalIconSpacing = spacing;
    if (m_itemDelegate)
        m_itemDelegate->SetPresetAdditionalIconSpacing(spacing);
}

void PresetTreeWidget::SetPresetNestedSpacing(int spacing)
{
    m_presetNestedSpacing = spacing;
    if (m_itemDelegate)
        m_itemDelegate->SetPresetNestedSpacing(spacing);
}

// Search, selection and keys

void PresetTreeWidget::OnSearchTextChanged(const QString& text)
{
    ClearTreeSelections();
    m_ui->clearSearchButton->setEnabled(!text.isEmpty());
    if (text.isEmpty()) {
        SelectDisplayMode(m_previousDisplayMode);
        return;
    }

    SelectDisplayMode(DisplayMode::Search);
    FilterPresets(text);
}

void PresetTreeWidget::FilterPresets(const QString& text)
{
    // Only the rows that the new text may change are compared: a text that holds the last one shows none of
    // the rows that the last one hid, and a text that the last one holds hides none of those it showed.
    const QString folded = PresetSearchRow::Fold(text);
    const bool narrows = folded.contains(m_searchFilterText);
    const bool widens = m_searchFilterText.contains(folded);
    const QStringMatcher matcher(folded);
    for (int i = 0; i < m_searchItems.size(); ++i) {
        // Every Search row is made by FillPresetsSearch().
        auto* row = static_cast<PresetSearchRow*>(m_searchItems.at(i));
        if (!row->treeWidget()) {
            row->MarkStale();
            continue;
        }
        const bool shown = row->IsShown();
        if (!row->IsStale() && (shown ? widens : narrows))
            continue;
        const bool matches = row->Matches(matcher);
        if (matches != shown || row->IsStale())
            row->Show(matches, i);
    }
    m_searchFilterText = folded;
}

void PresetTreeWidget::OnTypeSwitched(int /*index*/)
{
    const QWidget* page = m_ui->treeTab->currentWidget();
    if (page == m_ui->searchTab) {
        m_displayMode = DisplayMode::Search;
        return;
    }

    {
        const QSignalBlocker silence(m_ui->search);
        m_ui->search->clear();
    }
    if (page == m_ui->lastUsedTab)
        m_displayMode = DisplayMode::LastUsed;
    else if (page == m_ui->devicesTab)
        m_displayMode = DisplayMode::Devices;
    else if (page == m_ui->formatsTab)
        m_displayMode = DisplayMode::Formats;
    else if (page == m_ui->imagesTab)
        m_displayMode = DisplayMode::Images;
}

void PresetTreeWidget::ClearTreeSelections()
{
    for (QTreeWidget* tree :
         {m_ui->lastUsedTree, m_ui->formatsTree, m_ui->devicesTree, m_ui->imagesTree, m_ui->searchTree})
        tree->clearSelection();
}

void PresetTreeWidget::SelectOnly(QTreeWidgetItem* item)
{
    ClearTreeSelections();
    if (item->treeWidget())
        item->setSelected(true);
}

void PresetTreeWidget::ClearSelection()
{
    ClearTreeSelections();
}

void PresetTreeWidget::SelectPresetTreeItem(QTreeWidgetItem* item, int /*column*/)
{
    // A tree that scrolls reports the row that comes under the resting mouse; while the keys move the
    // selection, that row is not the user's choice.
    if (item && !m_movingByKey)
        SelectOnly(item);
}

namespace {

QTreeWidgetItem* TopmostShownRow(const QTreeWidget& tree)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        if (!tree.topLevelItem(i)->isHidden())
            return tree.topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem* LowestShownRow(const QTreeWidget& tree)
{
    for (int i = tree.topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = tree.topLevelItem(i);
        if (row->isHidden())
            continue;
        for (int child = row->childCount() - 1; row->isExpanded() && child >= 0; --child) {
            if (!row->child(child)->isHidden())
                return row->child(child);
        }
        return row;
    }
    return nullptr;
}

} // namespace

void PresetTreeWidget::SelectByKey(QTreeWidget* tree, QTreeWidgetItem* target)
{
    const QScopedValueRollback<bool> moving(m_movingByKey, true);
    SelectOnly(target);
    tree->scrollToItem(target, QAbstractItemView::EnsureVisible);
}

void PresetTreeWidget::OnKeyUpPressed()
{
    QTreeWidget* tree = CurrentTreeWidget();
    if (!tree)
        return;
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    QTreeWidgetItem* target = selected.isEmpty() ? LowestShownRow(*tree) : tree->itemAbove(selected.first());
    if (target)
        SelectByKey(tree, target);
}

void PresetTreeWidget::OnKeyDownPressed()
{
    QTreeWidget* tree = CurrentTreeWidget();
    if (!tree)
        return;
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    QTreeWidgetItem* target = selected.isEmpty() ? TopmostShownRow(*tree) : tree->itemBelow(selected.first());
    if (target)
        SelectByKey(tree, target);
}

void PresetTreeWidget::OnKeyLeftPressed()
{
    const int index = m_ui->treeTab->currentIndex();
    if (index >= 1)
        m_ui->treeTab->setCurrentIndex(index - 1);
}

void PresetTreeWidget::OnKeyRightPressed()
{
    // The Search tab lies beyond the Images tab and is reached by typing alone.
    const int index = m_ui->treeTab->currentIndex();
    if (index < m_ui->treeTab->indexOf(m_ui->imagesTab))
        m_ui->treeTab->setCurrentIndex(index + 1);
}

void PresetTreeWidget::OnKeyEnterPressed()
{
    QTreeWidget* tree = CurrentTreeWidget();
    if (!tree)
        return;
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    if (!selected.isEmpty())
        OnItemActivated(selected.first(), 0);
}

void PresetTreeWidget::OnItemActivated(QTreeWidgetItem* item, int /*column*/)
{
    if (!item)
        return;

    if (item->childCount() > 0) {
        if (!item->treeWidget())
            return;
        item->setExpanded(!item->isExpanded());
        if (item->isExpanded())
            ScrollToGroup(item);
        return;
    }

    const QVariant id = item->data(0, PresetIdRole);
    if (!id.isValid())
        return;
    const QString presetId = id.toString();
    const QString groupTag = item->parent() ? item->parent()->data(0, GroupTagRole).toString() : QString();

    hide();
    // A receiver may rebuild the rows, the clicked one included, or delete the browser: the number is
    // that of the picked preset in the list as it stands afterwards.
    const QPointer<PresetTreeWidget> alive(this);
    emit PresetSelected(presetId.toStdString());
    if (!alive)
        return;
    if (const std::optional<int> number = PresetNumberInCurrentList(presetId, groupTag))
        emit PresetSelected(*number);
}

} // namespace Zelnor::Gui
