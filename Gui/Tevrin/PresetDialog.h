#pragma once

#include <ClientAPI/PresetStorage.h>
#include <Conf/IDataHelper.h>
#include <Core/RefCounted.h>
#include <Gui/ISettingsWidgetFormat.h>
#include <Gui/Tevrin/TevrinExport.h>

#include <QDialog>
#include <QVector>

#include <list>
#include <map>
#include <memory>
#include <set>

class QLayout;
class QToolButton;
class Ui_PresetDialog;

namespace Zelnor::App {
class ApplicationSettings;
}

namespace Zelnor::Gui {

class ConstraintMerger;

/// The dialog in which the user picks an export preset, edits its format and its streams under the
/// preset's rules, and keeps the result, saves it as a user preset or deletes a user preset.
///
/// Loading a preset makes an editable copy of it and never counts as an edit: OK without an edit returns
/// the chosen preset itself. A preset that the dialog has stored or returned is never changed afterwards.
/// When the storage refuses to store or delete, whatever it throws, the dialog says why and stays as it was;
/// a preset that the storage cannot name is shown under its own name.
class TEVRIN_EXPORT PresetDialog : public QDialog,
                                   public virtual ISettingsWidgetFormatNotificationSink,
                                   public virtual ISettingsWidgetNotificationSink
{
    Q_OBJECT

public:
    /// The editor of one stream: the settings widgets of its codec and filters, and its rules.
    ///
    /// Notifications arrive synchronously, also while the Stream itself sets values into its controls.
    /// It reacts only to settled values: while it loads a stream or re-constrains controls under its
    /// rules it hears nothing, and afterwards it carries on from each setting that has really changed,
    /// each at most once.
    class TEVRIN_EXPORT Stream : public virtual ISettingsWidgetNotificationSink
    {
    public:
        /// One filter of the stream, and the settings widget that shows it.
        struct Filter
        {
            std::string key;
            Conf::DataHelperPtr dataHelper;
            SettingsWidgetPtr widget;
        };

        Stream();
        ~Stream() override;
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;

        /// Ties the Stream to its part of the dialog's form and to its codec chooser.
        void Bind(const std::string& type, ISettingsWidgetNotificationSink* owner, Ui_PresetDialog* ui,
                  QLayout* codecLayout, QToolButton* advancedButton, ISettingsWidget& codecChooser);

        /// Forgets the loaded stream's widgets and rules, and hears nothing until the next stream is loaded.
        void Reset();
        /// Loads one stream node: its filters' widgets, their data, and the rules.
        void ResetUI(const Core::Property& stream);
        /// The format's helper: its rules, and the codecs that it allows in the chooser.
        void SetDataHelperFormat(Conf::DataHelperPtr helper);

        /// The stream node as edited: its type, and the node of every loaded filter.
        Core::Property GetData();
        bool AdvancedSettingsExists() const;
        /// Whether every rule in force holds; tells the user about the first that does not.
        bool IsAcceptable();

        void ConnectFilters() { m_notificationsEnabled = true; }
        void DisconnectFilters() { m_notificationsEnabled = false; }

        void OnSettingChanged(const std::string& fullPath) override;

    private:
        using Paths = std::set<std::string>;
        /// Whose value a re-constrained control takes: on a load the stored one, after an edit its own.
        enum class Settle { Load, Edit };

        // Filters
        void ResetFilter(QLayout* layout, const std::string& key, const std::string& id, const Core::Property& data);
        /// The slot of a filter, whose widget is built where \a layout shows it.
        Filter MakeFilter(QLayout* layout, const std::string& key, const std::string& id) const;
        void InstallFilter(QLayout* layout, Filter filter);
        void ResetFilterData(Filter* filter, const Core::Property& data);
        std::string CodecInEffect();
        void ShowCodec(const std::string& codecKey);

        // Lookups
        Conf::ConsumerPtr ControlByPath(const std::string& path);
        Filter* FilterByPath(const std::string& path);
        Filter* FilterByClass(const std::string& key);
        Conf::ConstraintPtr FormatCodecConstraint(const std::string& codecKey) const;

        // Rules
        void ReloadRules();
        bool IsActive(const Conf::IPropertyRule& rule, const std::string& path, bool logMissingMaster);
        std::map<std::string, boost::intrusive_ptr<ConstraintMerger>> CollectConstraints(const std::string& path);
        void ApplyRules(const std::string& path);
        void ApplyRules(const std::string& path, Settle settle, Paths& handled);
        void ConstrainSlave(const std::string& path, ConstraintMerger& merger, Settle settle);
        void ResetSlaves(const std::string& path);
        void ResetControlData(const std::string& path, const Core::Property& value);
        void KeepUnshownSlavesWithinRules();
        bool CheckRules(bool alert, const std::string& path);

        // Edits
        void React(const std::string& path, Paths& handled);
        bool ChangeCodec(const std::string& codecKey, const std::string& id);

        std::string m_type;
        Conf::ConsumerPtr m_codecControl;
        QLayout* m_codecLayout = nullptr;
        ISettingsWidgetNotificationSink* m_owner = nullptr;
        Ui_PresetDialog* m_ui = nullptr;
        QToolButton* m_advancedButton = nullptr;
        std::map<QLayout*, Filter> m_filters;
        std::map<QLayout*, QWidget*> m_separators;
        Conf::RuleList m_rules;
        bool m_notificationsEnabled = false;
        Conf::DataHelperPtr m_formatDataHelper;
        Core::Property m_data;
    };

    /// One tab of the form's tab widget.
    struct TabsData
    {
        QString title;
        QWidget* page = nullptr;
        Stream* stream = nullptr;
        QWidget* codecWidget = nullptr;
    };

    /// Loads the preset with the identifier of \a initialPreset, or the first one, before it returns.
    /// \a storage must not be null; \a initialPreset may be. Null entries of \a presets are left out.
    PresetDialog(ClientAPI::PresetStoragePtr storage, const Conf::PresetList& presets, Conf::PresetPtr initialPreset,
                 bool debugMode, QWidget* parent);
    ~PresetDialog() override;

    /// What the dialog ended with: the kept or stored preset, the initial one after Cancel, or null.
    Conf::PresetPtr GetConvertationPreset() const;
    /// The user presets of the dialog's list, those saved while it ran included.
    Conf::PresetList GetUserPresets() const;
    /// The tags that every preset stored from now on carries, besides the user-preset tag.
    void SetTagList(const std::list<std::string>& tags);

    virtual void AddRef() const { m_refCount.AddRefImpl(); }
    virtual std::uint32_t GetRefCount() const { return m_refCount.GetRefCountImpl(); }
    virtual std::uint32_t Release() const;

    void OnStreamCountChanged(unsigned /*count*/) override {}
    void OnSettingChanged(const std::string& fullPath) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onPresetBoxCurrentIndexChanged(int index);
    void onSaveAsButtonClicked();
    void onDeleteButtonClicked();
    void onOkButtonClicked();
    void onCancelButtonClicked();
    void UpdateAdvancedButton();
    void onAdvancedButtonToggled(bool state);
    void onPresetCustomMenuRequested(const QPoint& point);

private:
    // Loading
    void FillPresetsComboBox(const std::string& presetId);
    void Reset(const Conf::PresetPtr& preset);
    void ResetFormatWidget(const Core::Property& format);
    void ResetStreamWidgets(const Core::Property& format);
    void CustomizeTabs(const Core::Property& codecs);
    void InitStreamUI(const Core::Property& stream);
    bool ShowsOtherSettings(const Conf::IPreset& preset) const;
    void FitHeight();
    void FitTabsToShownPage();

    // The form
    void RePolishWidgets() const;
    void CopyPresetNameToClipboard();
    void RetranslateTabTitles();
    void ShowAdvancedText();

    // Edits
    void UpdateCurrentPreset();

    // Keeping, saving and deleting
    int SelectedIndex() const;
    void FinishEdit();
    void ApplyTags();
    void RequireStorage() const;
    template <class Action>
    bool AskStorage(Action&& action);

    RefCountImpl m_refCount;
    std::unique_ptr<Ui_PresetDialog> m_ui;
    bool m_debugMode;
    Conf::EditablePresetPtr m_editPreset;
    Conf::PresetPtr m_resultPreset;
    boost::intrusive_ptr<ISettingsWidgetFormat> m_formatWidget;
    /// The codec choosers outlive the Streams that drive them.
    SettingsWidgetPtr m_audioChooser;
    SettingsWidgetPtr m_videoChooser;
    Stream m_audio;
    Stream m_video;
    Conf::PresetList m_presets;
    Conf::ConstraintMap m_formatConstraints;
    bool m_currentIsUserPreset = false;
    bool m_modified = false;
    /// The load had to change the preset's format to make it well formed.
    bool m_formatMended = false;
    /// While a preset loads, what its widgets announce is no edit.
    bool m_loading = false;
    bool m_fitPending = false;
    Conf::PresetPtr m_initialPreset;
    std::shared_ptr<App::ApplicationSettings> m_settings;
    QVector<TabsData> m_tabs;
    ClientAPI::PresetStoragePtr m_presetStorage;
    std::list<std::string> m_tagList;
};

} // namespace Zelnor::Gui
