#pragma once

#include <ClientAPI/PresetStorage.h>
#include <Core/Localization.h>
#include <Gui/Tevrin/TevrinExport.h>

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSharedDataPointer>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class Ui_PresetTreeWidget;

namespace Zelnor::Gui {

class PresetItemDelegate;
struct PresetRowLook;

/// The data roles of the browser's rows, all in column 0.
///
/// A preset row carries the preset's id, name and extension; a group row its tag. Both carry a title,
/// a preset row also a description, from which the row's display text and tool tip are made.
/// `BadgeRole` holds the number of the role whose icon shows at the row's right end; a host that
/// wants a badge writes one of the five badge roles there.
enum PresetItemRole {
    PresetIdRole = Qt::UserRole + 1,
    PresetNameRole,
    PresetExtensionRole,
    GroupTagRole,
    TitleTextRole,
    DescriptionTextRole,
    NoBadgeRole,
    LosslessBadgeRole,
    IntelHwBadgeRole,
    IntelSwBadgeRole,
    CudaBadgeRole,
    NvencBadgeRole,
    BadgeRole = Qt::UserRole + 14,
    NeedsElideRole,
};

/// The preset browser: the presets of a storage in five tabs (Last Used, Devices, Formats, Images and
/// Search), with a search field below them.
///
/// Bind it to the storage with Initialize(); it then follows the storage's changes. A click on a preset
/// row, or Enter on the selected one, hides the browser and sends both PresetSelected() signals. The
/// receiver reports the use with AddPresetToLastUsedHistory(), which the Last Used tab shows from then
/// on, in this run and the next. After a hide the browser cannot be shown again for 200 ms.
class TEVRIN_EXPORT PresetTreeWidget : public QWidget, public virtual ClientAPI::IPresetStorageEvent
{
    Q_OBJECT
    Q_PROPERTY(QColor presetTitleColor READ GetPresetTitleColor WRITE SetPresetTitleColor)
    Q_PROPERTY(QColor presetDescriptionColor READ GetPresetDescriptionColor WRITE SetPresetDescriptionColor)
    Q_PROPERTY(QColor presetBackgroundColor READ GetPresetBackgroundColor WRITE SetPresetBackgroundColor)
    Q_PROPERTY(int presetDescriptionFontSize READ GetPresetDescriptionFontSize WRITE SetPresetDescriptionFontSize)
    Q_PROPERTY(int presetAdditionalIconSpacing READ GetPresetAdditionalIconSpacing WRITE SetPresetAdditionalIconSpacing)
    Q_PROPERTY(int presetNestedSpacing READ GetPresetNestedSpacing WRITE SetPresetNestedSpacing)

public:
    /// Which tab is shown. The values do not follow the order of the tabs.
    enum class DisplayMode { LastUsed = 0, Formats = 1, Devices = 2, Images = 3, Search = 4 };

    using PresetList = std::vector<boost::intrusive_ptr<const Conf::IPreset>>;

    explicit PresetTreeWidget(QWidget* parent = nullptr);
    ~PresetTreeWidget() override;

    /// Binds the storage, in place of one bound before, and fills the tabs.
    /// Throws std::invalid_argument for no storage, and then changes nothing.
    void Initialize(boost::intrusive_ptr<ClientAPI::PresetStorage> storage);
    /// Reads the presets of the bound storage again; nothing while none is bound.
    void LoadPresets();

    /// These show their tab; ShowSearch() also while the Search tab is disabled.
    void ShowLastUsed();
    void ShowDevices();
    void ShowFormats();
    void ShowImages();
    void ShowSearch();
    DisplayMode GetCurrentDisplayMode() const { return m_displayMode; }
    /// Takes the tab whose page bears this object name out of the tab widget; the page lives on.
    void RemoveTabItem(const QString& name);

    /// In the shown group tab, opens the group of that tag and scrolls it into view.
    void ExpandGroup(const std::string& groupTag);

    // Preset numbers count the preset rows of a tab in display order, group by group in the group
    // tabs whether a group is open or not, and only the rows that the filter shows in the Search tab.
    // PresetSelected(int) sends such a number.

    /// The presets of the shown tab by preset number; for Search, rebuilt from the shown rows.
    const PresetList& GetPresetsSortedList();
    /// The row of a preset number, or null. Throws std::invalid_argument for a negative number.
    QTreeWidgetItem* PresetItemByIndex(int index, DisplayMode mode) const;
    /// The tag of the group that holds a preset number; empty outside the group tabs or past the end.
    /// Throws std::invalid_argument for a negative number.
    std::string GetGroupForPreset(int index, DisplayMode mode) const;
    /// The row that the shown tree displays at \a index, group rows and open groups' rows counted.
    QTreeWidgetItem* ItemInCurrentListByIndex(int index);
    /// The preset number of a preset row in the shown tree, or -1.
    int PresetItemIndexInCurrentList(QTreeWidgetItem* item);
    /// The badge of the preset's Search row; empty when it shows none.
    QIcon GetPresetAdditionalIcon(const std::string& presetId) const;

    QColor GetPresetTitleColor() const { return m_presetTitleColor; }
    void SetPresetTitleColor(const QColor& color) { m_presetTitleColor = color; }
    QColor GetPresetDescriptionColor() const { return m_presetDescriptionColor; }
    void SetPresetDescriptionColor(const QColor& color) { m_presetDescriptionColor = color; }
    QColor GetPresetBackgroundColor() const { return m_presetBackgroundColor; }
    void SetPresetBackgroundColor(const QColor& color);
    /// In pixels.
    int GetPresetDescriptionFontSize() const { return m_presetDescriptionFontSize; }
    void SetPresetDescriptionFontSize(int size) { m_presetDescriptionFontSize = size; }
    int GetPresetAdditionalIconSpacing() const { return m_presetAdditionalIconSpacing; }
    void SetPresetAdditionalIconSpacing(int spacing);
    int GetPresetNestedSpacing() const { return m_presetNestedSpacing; }
    void SetPresetNestedSpacing(int spacing);

signals:
    void PresetSelected(std::string presetId);
    /// Follows the first signal with the picked preset's number in the shown tab as it stands then;
    /// not sent when the preset, or the browser, is gone by then.
    void PresetSelected(int presetIndex);
    /// For the host; the browser never sends it.
    void PresetsAdditionalIconUpdated();

public slots:
    /// Records a use of the preset and rebuilds the Last Used tab. Any id is taken.
    void AddPresetToLastUsedHistory(std::string presetId);
    void setVisible(bool visible) override;
    /// Rebuilds every tab, keeping the shown one.
    void Redraw();

protected slots:
    void OnSearchTextChanged(const QString& text);
    void OnTypeSwitched(int index);
    void OnItemActivated(QTreeWidgetItem* item, int column);
    void ElideTextInAllItems();
    void ClearSelection();
    void SelectPresetTreeItem(QTreeWidgetItem* item, int column);
    void OnKeyUpPressed();
    void OnKeyDownPressed();
    void OnKeyLeftPressed();
    void OnKeyRightPressed();
    void OnKeyEnterPressed();
    void AllowToBecameVisible();

protected:
    void changeEvent(QEvent* event) override;

    void OnNewPreset() override;
    void OnDeleteUserPreset() override;

    void SelectDisplayMode(DisplayMode mode);
    QTreeWidget* CurrentTreeWidget() const;
    void FillPresets();
    void UpdateTreesHeight();

    QTreeWidgetItem* CreatePresetWidgetItem(boost::intrusive_ptr<const Conf::IPreset> preset);
    void GetAudioStreamDescription(const Core::Property& stream, QString& codec, QString& sampleRate,
                                   QString& channels);
    void GetVideoStreamDescription(const Core::Property& stream, QString& codec, QString& frameSize);
    void FillPresetsSearch();

    void FillPresetsFormats();
    void FillPresetsDevices();
    void FillPresetImages();
    QTreeWidgetItem* CreatePresetGroupItem(const std::string& groupTag);
    /// Throws std::invalid_argument for no preset, and std::logic_error when the preset has no image,
    /// \a groupTag is empty and none of its tags is a format or device group.
    QIcon PresetIcon(boost::intrusive_ptr<const Conf::IPreset> preset, const std::string& groupTag) const;
    /// Throws std::invalid_argument for an empty tag.
    QIcon PresetGroupIcon(const std::string& groupTag) const;

    void FillPresetsLastUsed();
    void LoadLastUsed();
    void SaveLastUsed();
    void AppendDefaultPresets(PresetList& presets);

    void ElideTextInItems(QList<QTreeWidgetItem*> rows);
    void ElideTextInItem(QTreeWidgetItem* row);

    void FilterPresets(const QString& text);

    QTreeWidgetItem* PresetItemByPresetId(const std::string& presetId, const QList<QTreeWidgetItem*>& rows) const;
    /// The Search row of \a presetId, as PresetItemByPresetId() finds it among the Search rows.
    QTreeWidgetItem* SearchRowByPresetId(const std::string& presetId) const;
    QTreeWidgetItem* GroupItemById(const std::string& groupTag, QList<QTreeWidgetItem*> rows);
    void ScrollToGroup(QTreeWidgetItem* group);

private:
    struct GroupTab;
    struct RefillMemo;

    /// What a refill rebuilds; each covers those before it.
    enum class Refill {
        None,
        /// The Last Used tab, after a use of a preset.
        LastUsed,
        /// Every row, from the presets read last, in a new language: the height stays.
        Rows,
        /// Every row, from the presets read last, and the height of the tabs.
        RowsAndHeight,
        /// The presets of the storage, read again, and everything above.
        Presets,
    };
    /// Runs the refill, or, while one runs, remembers it for when the running one ends: a storage may
    /// report a change from inside any method that a refill calls. No failure leaves it; each is logged,
    /// and the rows that could be made stay.
    void Refresh(Refill refill);
    void RunRefill(Refill refill);
    /// The Last Used tab anew, with the badges of the Search rows.
    void RefillLastUsed();

    /// Opens a refill's memo for as long as it lives. Refills do not nest, for Refresh() runs them one after
    /// another; a scope opened inside another would share the open memo.
    class RefillScope
    {
    public:
        /// When the rows are elided: by the caller once they stand in their trees, or as they are made.
        /// A row that stands in a tree tells the tree of each change to it, which costs each row of a
        /// group a search through the group; a caller that gives rows badges after making them elides
        /// them itself.
        enum class Eliding { ByCaller, AsRowsAreMade };

        explicit RefillScope(const PresetTreeWidget& browser, Eliding eliding = Eliding::ByCaller);
        RefillScope(const RefillScope&) = delete;
        RefillScope& operator=(const RefillScope&) = delete;
        ~RefillScope();

    private:
        const PresetTreeWidget& m_browser;
        std::unique_ptr<RefillMemo> m_own;
    };

    /// The look in which rows are elided now; the same object while the font, colours and size stay.
    QExplicitlySharedDataPointer<const PresetRowLook> CurrentRowLook(const QFont& font) const;

    /// Enables or disables the tab of \a page in the tab bar, leaving the shown page as it is.
    void SetTabEnabled(QWidget* page, bool enabled);
    bool HasSearchTab() const;
    /// Fits the search field to whether the Search tab is there.
    void FitSearchField();
    /// Rebuilds one group tab, leaving out a group or a preset that cannot be read, or every group when
    /// their tags cannot be read.
    void FillGroupTab(const GroupTab& tab);
    /// The icon of a row that a fill makes: a preset without groups, or whose tags cannot be read, is logged
    /// and gets the default.
    QIcon RowIcon(const boost::intrusive_ptr<const Conf::IPreset>& preset, const std::string& groupTag) const;
    QIcon IconFromImage(const QString& path) const;
    /// Whether the preset of this id may have an image of its own; false only where it has none.
    bool MayHaveOwnImage(const QString& presetId) const;
    /// Which rows a fill makes: plain ones, or the Search tab's, which keep what the search looks in.
    enum class RowKind { Plain, Search };
    /// The rows of a fill, and the presets that they show, in step.
    struct PresetRows
    {
        QList<QTreeWidgetItem*> rows;
        PresetList presets;
    };
    /// The rows of those \a presets whose rows can be made.
    PresetRows BuildPresetRows(const PresetList& presets, RowKind kind = RowKind::Plain);
    /// A new row of the preset with its icon, or null, logged, when the preset cannot be read: then no tab
    /// of the same refill shows it.
    QTreeWidgetItem* ShownPresetRow(const boost::intrusive_ptr<const Conf::IPreset>& preset,
                                    const std::string& groupTag, RowKind kind = RowKind::Plain);
    /// The preset's id; nothing for no preset, or one whose id cannot be read.
    static std::optional<std::string> ReadableId(const boost::intrusive_ptr<const Conf::IPreset>& preset);
    /// Elides a new row that is not yet in a tree, when the refill elides rows as they are made.
    void ElideAhead(QTreeWidgetItem* row);
    /// Writes the data of a new row of \a preset into \a row, as CreatePresetWidgetItem() does.
    void WritePresetRow(QTreeWidgetItem& row, const boost::intrusive_ptr<const Conf::IPreset>& preset);
    /// A new row of the preset as CreatePresetWidgetItem() makes it; in a refill, a copy of the preset's
    /// first, which the Search tab takes itself.
    QTreeWidgetItem* NewPresetRow(const boost::intrusive_ptr<const Conf::IPreset>& preset,
                                  RowKind kind = RowKind::Plain);
    void ClearTreeSelections();
    void SelectOnly(QTreeWidgetItem* item);
    void SelectByKey(QTreeWidget* tree, QTreeWidgetItem* target);
    const QList<QTreeWidgetItem*>* GroupRowsOf(DisplayMode mode) const;
    /// The preset number of the row of \a presetId, under the group of \a groupTag where there is one.
    std::optional<int> PresetNumberInCurrentList(const QString& presetId, const QString& groupTag) const;

    std::unique_ptr<Ui_PresetTreeWidget> m_ui;
    boost::intrusive_ptr<ClientAPI::PresetStorage> m_presetStorage;
    Core::LocalizationHandle m_localization;
    PresetItemDelegate* m_itemDelegate = nullptr;
    std::deque<std::string> m_lastUsedHistory;
    PresetList m_presets;
    PresetList m_lastUsedPresets;
    PresetList m_devicePresets;
    PresetList m_formatPresets;
    PresetList m_imagePresets;
    PresetList m_searchPresets;
    DisplayMode m_displayMode = DisplayMode::LastUsed;
    DisplayMode m_previousDisplayMode = DisplayMode::LastUsed;
    QList<QTreeWidgetItem*> m_lastUsedItems;
    QList<QTreeWidgetItem*> m_deviceGroupItems;
    QList<QTreeWidgetItem*> m_formatGroupItems;
    QList<QTreeWidgetItem*> m_imageGroupItems;
    QList<QTreeWidgetItem*> m_searchItems;
    /// The first Search row of each preset id, made when a lookup first needs it after a fill, and made
    /// anew once the id of a row that it holds was written.
    mutable QHash<QString, QTreeWidgetItem*> m_searchRowsById;
    mutable std::optional<quint64> m_searchIndexWrites;
    /// The search text, case-folded, that the Search rows follow; empty while they all show.
    QString m_searchFilterText;
    QColor m_presetTitleColor;
    QColor m_presetDescriptionColor;
    QColor m_presetBackgroundColor;
    int m_presetDescriptionFontSize = 11;
    int m_presetAdditionalIconSpacing = 10;
    int m_presetNestedSpacing = 40;
    QIcon m_losslessIcon;
    QIcon m_intelHwIcon;
    QIcon m_intelSwIcon;
    QIcon m_cudaIcon;
    QIcon m_nvencIcon;
    bool m_allowVisible = true;
    bool m_movingByKey = false;
    /// Open while a refill runs, so that its rows share the icon of each image.
    mutable RefillMemo* m_refill = nullptr;
    /// Whether Refresh() runs, and what is to follow once it ends.
    bool m_refreshing = false;
    Refill m_pendingRefill = Refill::None;
    /// The last read of the storage's list failed: the next refill of the rows reads it again.
    bool m_presetsUnread = false;
    mutable QExplicitlySharedDataPointer<const PresetRowLook> m_rowLook;
};

/// Whether \a tag names a group of format presets, or of device presets, by its prefix; letter case counts.
TEVRIN_EXPORT bool IsFormatGroup(std::string tag);
TEVRIN_EXPORT bool IsDeviceGroup(std::string tag);

} // namespace Zelnor::Gui
