// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"
#include "windows/FeedStatus.h"
#include "windows/PageFeeds.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform::desktop {
class FileChooser;
class ItemChooser;
}

namespace windows {
class FeedForLocation;
class FeedListOpml;
}

// The settings dialog: the list of feed locations and the reader's options.
// Each row shows, beside its location, the title of the channel loaded from
// it, and a feed whose last download failed is marked, its error in the
// row's tooltip. A typed location is trimmed, and one that starts with a
// host name gets "http://" in front (windows::typedLocation). Delete deletes
// the chosen row; Enter in the text box saves it.
//
// Modal use, by the reader's settings command: a fresh instance, whose option
// controls the caller fills, then ShowSettings; the caller reads the options
// back only when it returned true.
//
// Modeless use, by "Add Feeds" and the suggested feeds: the one shared
// instance (sharedSettingsDialog) opens holding the reader's locations, its
// options stay hidden, its OK hands the list over through locationsConfirmed
// and its Cancel discards the list. The list it opened with goes along, so
// that the reader applies what the user changed to the list it holds by then.
class frmSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmSettings(QWidget* parent = nullptr);

    // Shows the dialog modally with oLocations in its list. After OK the
    // collection holds exactly the list's rows in list order, and true is
    // returned; otherwise the collection is untouched. oLocations must
    // outlive the call.
    bool ShowSettings(model::LocationCollection& oLocations);

    // Shows the dialog as an ordinary window holding `locations`, its
    // editing state reset and OK disabled.
    void OpenModeless(const QStringList& locations);
    // Brings the modeless dialog to the front; when it is not already open,
    // opens it holding the locations the location source gives (or what it
    // held before, when no source is set).
    void ShowModeless();
    // Opens the modeless dialog (as ShowModeless) with `location` in the
    // text box, ready for "Save Feed", which will append it.
    void ProposeLocation(const QString& location);
    // Where ShowModeless finds the reader's current locations.
    void setLocationSource(std::function<QStringList()> source);
    // Closes the modeless dialog as Cancel does, when it is open.
    void CloseModeless();

    // Where "Import..." and "Export..." ask for their file: the real file
    // dialogs unless set. The chooser must outlive the dialog.
    void setFileChooser(platform::desktop::FileChooser* chooser);
    // What the reader knows of the listed feeds: the titles shown beside
    // them (and written by "Export...", the location standing in for a
    // blank one) and their failures. Asked whenever rows are filled or saved.
    void setFeedStatusLookup(windows::FeedStatusLookup lookup);
    // How "Save Feed" looks at a location before saving it: a web page is
    // not saved, but a feed it names in its place. Unset, a location is
    // saved as typed.
    void setPageFeedsLookup(windows::PageFeedsLookup lookup);
    // Where the user picks one of a page's feeds: the real choice dialog
    // unless set. The chooser must outlive the dialog.
    void setItemChooser(platform::desktop::ItemChooser* chooser);

    // The rows of the list, in order.
    QStringList listedLocations() const;

    QTabBar* tabOptions() const { return tabOptions_; }
    QFrame* fraOptions(int index) const { return fraOptions_[index]; }
    QTreeWidget* lvwURLs() const { return lvwURLs_; }
    QLineEdit* txtUrl() const { return txtUrl_; }
    // The short note beside txtUrl ("already in the list", what an import
    // or export did); its tool tip holds the whole text.
    QLabel* lblNote() const { return lblNote_; }
    QPushButton* cmdNew() const { return cmdNew_; }
    QPushButton* cmdSave() const { return cmdSave_; }
    QPushButton* cmdDelete() const { return cmdDelete_; }
    QPushButton* cmdImport() const { return cmdImport_; }
    QPushButton* cmdExport() const { return cmdExport_; }
    QComboBox* cmbBrowser() const { return cmbBrowser_; }
    QCheckBox* chkGotoLink() const { return chkGotoLink_; }
    QCheckBox* chkAutoRefresh() const { return chkAutoRefresh_; }
    QLineEdit* txtAutoRefresh() const { return txtAutoRefresh_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

signals:
    // OK of the modeless use: the list it opened with and the list as the
    // user left it.
    void locationsConfirmed(const QStringList& openedWith, const QStringList& locations);

private:
    // The two uses; everything that differs between them follows from the
    // mode entered when the dialog opens.
    enum class Mode {
        Settings,  // modal, with the options; the caller takes the list on OK
        AddFeeds   // modeless, feeds only; OK hands the list on by a signal
    };
    void enterMode(Mode mode, const QStringList& locations);

    void buildSourcesPage(QFrame* page);
    void buildAdvancedPage(QFrame* page);
    void connectControls();
    void connectKeys();
    void fillList(const QStringList& locations);
    void appendRows(const QStringList& locations);
    void resetEditing();
    void clearChoice();
    void showOptions(bool visible);

    void tabOptions_Click(int index);
    void lvwURLs_ItemClick(QTreeWidgetItem* row);
    void txtUrl_Change();
    void cmdNew_Click();
    void cmdSave_Click();
    void saveLocation(const QString& location);
    void cmdDelete_Click();
    void cmdImport_Click();
    void cmdExport_Click();
    void cmdOK_Click();
    void chkAutoRefresh_Click();
    void enableOK();

    void showNote(const QString& note, const QString& detail = QString());
    void lockUrl(bool locked);
    QTreeWidgetItem* selectedRow() const;
    QTreeWidgetItem* rowNamed(const QString& location, const QTreeWidgetItem* except) const;

    QTabBar* tabOptions_ = nullptr;
    QFrame* fraOptions_[2] = {nullptr, nullptr};
    QTreeWidget* lvwURLs_ = nullptr;
    QLineEdit* txtUrl_ = nullptr;
    QLabel* lblNote_ = nullptr;
    QPushButton* cmdNew_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdImport_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
    QComboBox* cmbBrowser_ = nullptr;
    QCheckBox* chkGotoLink_ = nullptr;
    QCheckBox* chkAutoRefresh_ = nullptr;
    QLineEdit* txtAutoRefresh_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

    Mode mode_ = Mode::Settings;
    QStringList openedWith_;
    std::function<QStringList()> locationSource_;
    windows::FeedListOpml* opml_ = nullptr;
    windows::FeedForLocation* feedForLocation_ = nullptr;
    windows::FeedStatusLookup statusLookup_;
};

// The one settings dialog of the modeless use, created on first use and kept
// for the whole run (deleted when the application quits).
frmSettings& sharedSettingsDialog();
// The shared dialog when it has been created; null before.
frmSettings* existingSharedSettingsDialog();
