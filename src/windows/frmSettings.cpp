// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmSettings.h"

#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/CloseBoxOnly.h"
#include "platform/desktop/FixedWindow.h"
#include "platform/desktop/KeyPress.h"
#include "platform/desktop/PlainToolTip.h"
#include "platform/desktop/Twips.h"
#include "windows/AutoSizeColumns.h"
#include "windows/FeedForLocation.h"
#include "windows/FeedListOpml.h"
#include "windows/FeedRows.h"
#include "windows/TypedLocation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTreeWidget>

using namespace platform::desktop;

namespace {

// Shown by saveLocation when another row already holds the location under any letter case.
const QString DuplicateNote = QStringLiteral("Already in the list.");

// The page area below the tab strip, in the dialog's client area.
constexpr TwipsBox PageArea{120, 465, 5640, 4155};

// Names the control and places it in twips, then returns it still typed as the control, so that
// creating, naming and placing a control fit in one expression.
template <typename Control>
Control* placed(Control* control, const QString& name, TwipsBox box)
{
    control->setObjectName(name);
    placeInTwips(control, box);
    return control;
}

} // namespace

// Both helpers are parented to the dialog, so Qt deletes them with it. The pages are built before
// connectControls because the connections need every control pointer set.
frmSettings::frmSettings(QWidget* parent)
    : QDialog(parent), opml_(new windows::FeedListOpml(this)),
      feedForLocation_(new windows::FeedForLocation(this))
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(twipsToPixels(5880), twipsToPixels(5280));
    setFont(tahoma(8.25));
    leaveOnlyTheCloseBox(this);

    auto* panel = placed(new QFrame(this), QStringLiteral("fraPanel"), PageArea);
    panel->setFrameShape(QFrame::StyledPanel);
    tabOptions_ = placed(new QTabBar(this), QStringLiteral("tabOptions"), {120, 120, 5640, 360});
    tabOptions_->setDrawBase(false);
    tabOptions_->setExpanding(false);
    tabOptions_->addTab(QStringLiteral("News Sources"));
    tabOptions_->addTab(QStringLiteral("Advanced"));

    // Inset 15 twips on every side of the panel, so each page is 5610 by 4125 twips and sits
    // inside the panel's frame.
    const TwipsBox pageBox{15, 15, PageArea.width - 30, PageArea.height - 30};
    // Page 0 is "News Sources" and page 1 is "Advanced", matching tab numbers 1 and 2 in
    // tabOptions_Click.
    for (int index = 0; index < 2; ++index) {
        fraOptions_[index] = placed(new QFrame(panel), QStringLiteral("fraOptions%1").arg(index),
                                    pageBox);
        fraOptions_[index]->setFrameShape(QFrame::NoFrame);
    }
    buildSourcesPage(fraOptions_[0]);
    buildAdvancedPage(fraOptions_[1]);
    // Only the first page shows at the start, to match tab 0 being current.
    fraOptions_[1]->hide();

    cmdOK_ = addButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), font(),
                       {3360, 4770, 1140, 360});
    cmdCancel_ = addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), font(),
                           {4620, 4770, 1140, 360});
    // Enter presses OK wherever the focus is; Esc cancels (QDialog).
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // OK starts disabled. enableOK turns it on at the first change.
    cmdOK_->setDefault(true);
    cmdOK_->setEnabled(false);

    connectControls();
    connectKeys();
}

void frmSettings::buildSourcesPage(QFrame* page)
{
    addLabel(page, QStringLiteral("lblURLs"), QStringLiteral("News Sources:"), font(),
             {120, 120, 3000, 240});
    cmdNew_ = addButton(page, QStringLiteral("cmdNew"), QStringLiteral("New Feed"), font(),
                        {120, 420, 1035, 360});
    cmdSave_ = addButton(page, QStringLiteral("cmdSave"), QStringLiteral("Save Feed"), font(),
                         {1245, 420, 1035, 360});
    cmdDelete_ = addButton(page, QStringLiteral("cmdDelete"), QStringLiteral("Delete Feed"),
                           font(), {2370, 420, 1035, 360});
    // The file buttons stand apart, at the list's right edge.
    cmdImport_ = addButton(page, QStringLiteral("cmdImport"), QStringLiteral("Import..."), font(),
                           {3600, 420, 900, 360});
    cmdExport_ = addButton(page, QStringLiteral("cmdExport"), QStringLiteral("Export..."), font(),
                           {4590, 420, 900, 360});
    // Save and Delete stay off until a row is chosen or a location is typed.
    cmdSave_->setEnabled(false);
    cmdDelete_->setEnabled(false);

    // A flat list with single selection and no editing in place, so locations change only through
    // txtUrl_ and Save.
    lvwURLs_ = placed(new QTreeWidget(page), QStringLiteral("lvwURLs"), {120, 870, 5370, 2250});
    windows::setUpFeedColumns(lvwURLs_);
    lvwURLs_->setRootIsDecorated(false);
    lvwURLs_->setUniformRowHeights(true);
    lvwURLs_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwURLs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwURLs_->header()->setSectionsMovable(false);

    addLabel(page, QStringLiteral("lblURL"), QStringLiteral("URL or Local Path:"), font(),
             {120, 3210, 1800, 240});
    // It starts empty and never wraps, because showNote cuts its text to one line.
    lblNote_ = addLabel(page, QStringLiteral("lblNote"), QString(), font(), {1950, 3210, 3540, 240});
    lblNote_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblNote_->setWordWrap(false);
    txtUrl_ = placed(new QLineEdit(page), QStringLiteral("txtUrl"), {120, 3465, 5370, 330});
    // The box stays read-only until New Feed or a row choice unlocks it.
    lockUrl(true);
}

void frmSettings::buildAdvancedPage(QFrame* page)
{
    addLabel(page, QStringLiteral("lblBrowser"), QStringLiteral("Open feeds in:"), font(),
             {120, 120, 3000, 240});
    cmbBrowser_ = placed(new QComboBox(page), QStringLiteral("cmbBrowser"), {120, 390, 2400, 330});
    chkGotoLink_ = placed(new QCheckBox(QStringLiteral(
                              "Follow links within articles and add as news source"), page),
                          QStringLiteral("chkGotoLink"), {120, 900, 5370, 300});
    chkAutoRefresh_ = placed(new QCheckBox(QStringLiteral("Update downloaded news every"), page),
                             QStringLiteral("chkAutoRefresh"), {120, 1350, 2880, 300});
    txtAutoRefresh_ = placed(new QLineEdit(page), QStringLiteral("txtAutoRefresh"),
                             {3030, 1335, 600, 330});
    // Digits only, typed or pasted alike.
    txtAutoRefresh_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), txtAutoRefresh_));
    // Enabled only while chkAutoRefresh_ is not unchecked; see chkAutoRefresh_Click.
    txtAutoRefresh_->setEnabled(false);
    addLabel(page, QStringLiteral("lblAutoRefresh"), QStringLiteral("minutes"), font(),
             {3720, 1380, 1200, 240});
}

void frmSettings::connectControls()
{
    // QTabBar counts from 0, but tabOptions_Click takes tab numbers from 1. For example, tab 0
    // becomes 1, the sources page.
    connect(tabOptions_, &QTabBar::currentChanged, this,
            [this](int index) { tabOptions_Click(index + 1); });
    connect(lvwURLs_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { lvwURLs_ItemClick(row); });
    // Choosing a row with the keys counts as clicking it.
    connect(lvwURLs_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Selection changes also fire when the selection is cleared. selectedRow then gives null
        // and nothing happens.
        if (QTreeWidgetItem* row = selectedRow())
            lvwURLs_ItemClick(row);
    });
    connect(txtUrl_, &QLineEdit::textChanged, this, &frmSettings::txtUrl_Change);
    connect(cmdNew_, &QPushButton::clicked, this, &frmSettings::cmdNew_Click);
    connect(cmdSave_, &QPushButton::clicked, this, &frmSettings::cmdSave_Click);
    connect(cmdDelete_, &QPushButton::clicked, this, &frmSettings::cmdDelete_Click);
    connect(cmdImport_, &QPushButton::clicked, this, &frmSettings::cmdImport_Click);
    connect(cmdExport_, &QPushButton::clicked, this, &frmSettings::cmdExport_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmSettings::cmdOK_Click);
    // Cancel rejects, so exec in ShowSettings returns Rejected.
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkAutoRefresh_, &QCheckBox::stateChanged, this, &frmSettings::chkAutoRefresh_Click);
    // Changing any option enables OK; none of these ever disables it.
    connect(chkGotoLink_, &QCheckBox::stateChanged, this, &frmSettings::enableOK);
    connect(cmbBrowser_, &QComboBox::currentIndexChanged, this, &frmSettings::enableOK);
    connect(txtAutoRefresh_, &QLineEdit::textChanged, this, &frmSettings::enableOK);
}

void frmSettings::connectKeys()
{
    // Returns false when no row is chosen. Otherwise it deletes the row and reports the key as
    // handled.
    onKeyPress(lvwURLs_, Qt::Key_Delete, [this] {
        if (!selectedRow())
            return false;
        cmdDelete_Click();
        return true;
    });
    // While a location is being edited, Enter saves it rather than pressing OK.
    onKeyPress(txtUrl_, Qt::Key_Return, [this] {
        // With the box locked, or nothing savable in it, the handler returns false, so Enter keeps
        // its usual effect.
        if (txtUrl_->isReadOnly() || !cmdSave_->isEnabled())
            return false;
        cmdSave_Click();
        return true;
    });
}

bool frmSettings::ShowSettings(model::LocationCollection& oLocations)
{
    // An instance already showing is left alone, and the collection is untouched.
    if (isVisible())
        return false;
    QStringList rows;
    for (const QString& location : oLocations)
        rows.append(location);
    enterMode(Mode::Settings, rows);

    // exec runs its own event loop, in which the dialog can be deleted. The guard turns null then,
    // and the method returns false without touching any member.
    const QPointer<frmSettings> alive(this);
    const int result = exec();
    if (!alive || result != QDialog::Accepted)
        return false;

    // The new collection is complete before it replaces the old one.
    model::LocationCollection rebuilt;
    // Each location is added with itself as both arguments. The collection is replaced only once
    // it is complete.
    for (const QString& location : listedLocations())
        rebuilt.add(location, location);
    oLocations = std::move(rebuilt);
    return true;
}

void frmSettings::OpenModeless(const QStringList& locations)
{
    // enterMode leaves this mode non-modal, so show() returns at once.
    enterMode(Mode::AddFeeds, locations);
    show();
    raise();
    activateWindow();
}

void frmSettings::ShowModeless()
{
    // An open dialog keeps its list and any edits in progress; it is only raised.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // With no source set, listedLocations copies the current rows before enterMode clears the list
    // and refills it from that copy.
    OpenModeless(locationSource_ ? locationSource_() : listedLocations());
}

void frmSettings::ProposeLocation(const QString& location)
{
    ShowModeless();
    // "Save Feed" appends it rather than overwriting a row chosen earlier.
    clearChoice();
    txtUrl_->setText(location);
    // Called directly because textChanged does not fire when the box already holds the same text.
    // The call clears the note and enables Save for a location that is not blank.
    txtUrl_Change();
}

void frmSettings::setLocationSource(std::function<QStringList()> source)
{
    locationSource_ = std::move(source);
}

void frmSettings::CloseModeless()
{
    // Only the modeless use is closed; a modal settings run is left alone.
    if (mode_ == Mode::AddFeeds && isVisible())
        reject();
}

void frmSettings::setFileChooser(FileChooser* chooser)
{
    opml_->setFileChooser(chooser);
}

void frmSettings::setFeedStatusLookup(windows::FeedStatusLookup lookup)
{
    statusLookup_ = std::move(lookup);
}

void frmSettings::setPageFeedsLookup(windows::PageFeedsLookup lookup)
{
    feedForLocation_->setLookup(std::move(lookup));
}

void frmSettings::setItemChooser(platform::desktop::ItemChooser* chooser)
{
    feedForLocation_->setChooser(chooser);
}

QStringList frmSettings::listedLocations() const
{
    QStringList locations;
    locations.reserve(lvwURLs_->topLevelItemCount());
    for (int row = 0; row < lvwURLs_->topLevelItemCount(); ++row)
        locations.append(lvwURLs_->topLevelItem(row)->text(windows::LocationColumn));
    return locations;
}

void frmSettings::enterMode(Mode mode, const QStringList& locations)
{
    // openedWith_ is sent along with locationsConfirmed on OK.
    mode_ = mode;
    openedWith_ = locations;
    // Only the settings mode is modal and shows the Advanced tab.
    setModal(mode == Mode::Settings);
    showOptions(mode == Mode::Settings);
    fillList(locations);
    resetEditing();
    // In modal use the caller fills the option controls before ShowSettings, and their signals
    // call enableOK. Turning OK off here makes every opening start with it disabled.
    cmdOK_->setEnabled(false);
}

void frmSettings::fillList(const QStringList& locations)
{
    lvwURLs_->clear();
    appendRows(locations);
}

void frmSettings::appendRows(const QStringList& locations)
{
    // Each new row gets its title and failure from statusLookup_, and the columns are sized again
    // after every change to the rows.
    lvwURLs_->addTopLevelItems(windows::feedRows(locations, statusLookup_));
    windows::AutoSizeColumns(lvwURLs_);
}

void frmSettings::resetEditing()
{
    // Leaves no row chosen, an empty read-only box, no note, and Save and Delete off.
    clearChoice();
    txtUrl_->clear();
    lockUrl(true);
    showNote(QString());
    cmdSave_->setEnabled(false);
    cmdDelete_->setEnabled(false);
}

// The options belong to the reader's settings command; the modeless use
// edits locations only.
void frmSettings::showOptions(bool visible)
{
    // Moving to tab 0 first means that hiding the Advanced tab never leaves its page showing; the
    // currentChanged signal hides it through tabOptions_Click(1).
    if (!visible)
        tabOptions_->setCurrentIndex(0);
    tabOptions_->setTabVisible(1, visible);
}

void frmSettings::tabOptions_Click(int index)
{
    // Other numbers are ignored. For example, currentChanged gives -1 when no tab is current,
    // which arrives here as 0.
    if (index != 1 && index != 2)
        return;
    fraOptions_[0]->setVisible(index == 1);
    fraOptions_[1]->setVisible(index == 2);
}

void frmSettings::lvwURLs_ItemClick(QTreeWidgetItem* row)
{
    // setText fires txtUrl_Change, which enables Save for a location that is not blank. The last
    // line turns Save off again, so an unedited row cannot be saved over itself.
    txtUrl_->setText(row->text(windows::LocationColumn));
    lockUrl(false);
    cmdDelete_->setEnabled(true);
    cmdSave_->setEnabled(false);
}

void frmSettings::txtUrl_Change()
{
    showNote(QString());
    // A blank location cannot be saved.
    cmdSave_->setEnabled(!txtUrl_->text().trimmed().isEmpty());
}

void frmSettings::cmdNew_Click()
{
    // With no row chosen, Save will append rather than overwrite. Clearing the text leaves Save
    // off, since the text is blank.
    clearChoice();
    txtUrl_->clear();
    lockUrl(false);
    txtUrl_->setFocus();
}

void frmSettings::cmdSave_Click()
{
    const QString typed = windows::typedLocation(txtUrl_->text());
    if (typed.isEmpty() || feedForLocation_->busy())
        return;
    // choose can return after the dialog is gone; the guard stops any further use of members.
    const QPointer<frmSettings> self(this);
    // Save is off during the lookup, so it cannot be pressed again. Afterwards it follows the same
    // blank-text rule as txtUrl_Change.
    cmdSave_->setEnabled(false);
    const windows::FeedForLocation::Outcome outcome = feedForLocation_->choose(typed);
    if (!self)
        return;
    cmdSave_->setEnabled(!txtUrl_->text().trimmed().isEmpty());
    // With nothing to save the typed text stays, unsaved, for the user to change.
    if (outcome.location.isEmpty())
        showNote(outcome.note);
    else
        saveLocation(outcome.location);
}

void frmSettings::saveLocation(const QString& location)
{
    // With a row chosen the location overwrites it; with none it is appended.
    QTreeWidgetItem* row = selectedRow();
    // The location collection holds a location once, whatever its letter case.
    if (QTreeWidgetItem* same = rowNamed(location, row)) {
        // Making the duplicate current selects it, which loads its text into the box. That fires
        // txtUrl_Change, which clears the note, so the note is shown last.
        lvwURLs_->setCurrentItem(same);
        lvwURLs_->scrollToItem(same);
        showNote(DuplicateNote);
        return;
    }
    if (row) {
        row->setText(windows::LocationColumn, location);
        // The title and failure are looked up again for the new location.
        windows::refreshFeedRow(row, statusLookup_);
    } else {
        lvwURLs_->addTopLevelItems(windows::feedRows({location}, statusLookup_));
    }
    windows::AutoSizeColumns(lvwURLs_);
    txtUrl_->clear();
    lockUrl(true);
    cmdSave_->setEnabled(false);
    enableOK();
}

void frmSettings::cmdDelete_Click()
{
    QTreeWidgetItem* row = selectedRow();
    if (!row)
        return;
    // Unchosen before it goes: the list would choose a neighbour in its
    // place and offer it for editing, and saving that would add a near-copy.
    clearChoice();
    // Deleting an item removes it from its tree.
    delete row;
    // Nothing is chosen any more, so the box empties and locks and Delete turns off.
    resetEditing();
    enableOK();
}

// The imported locations become rows like saved ones: only OK hands them on.
void frmSettings::cmdImport_Click()
{
    // A result that is not set ends the import with no note. Otherwise its note shows even when no
    // location was added.
    const auto imported = opml_->importFeeds(listedLocations());
    if (!imported)
        return;
    if (!imported->added.isEmpty()) {
        appendRows(imported->added);
        enableOK();
    }
    showNote(imported->note.text, imported->note.detail);
}

void frmSettings::cmdExport_Click()
{
    // A note shows only when exportFeeds returns one.
    if (const auto note = opml_->exportFeeds(listedLocations(), statusLookup_))
        showNote(note->text, note->detail);
}

void frmSettings::cmdOK_Click()
{
    // The rows are read before accept() hides the dialog. In settings mode ShowSettings reads them
    // again after exec returns.
    const QStringList locations = listedLocations();
    accept();
    // Hidden first: the reader downloads the new locations in its handler,
    // and a second OK pressed meanwhile must not hand the list over again.
    if (mode_ == Mode::AddFeeds)
        emit locationsConfirmed(openedWith_, locations);
}

void frmSettings::chkAutoRefresh_Click()
{
    // Any state other than unchecked, partially checked included, enables the minutes box.
    txtAutoRefresh_->setEnabled(chkAutoRefresh_->checkState() != Qt::Unchecked);
    enableOK();
}

void frmSettings::enableOK()
{
    // One-way: only enterMode turns OK off again.
    cmdOK_->setEnabled(true);
}

// The note beside txtUrl: one line, cut to fit; `detail`, the whole story,
// shows when the pointer rests on it.
void frmSettings::showNote(const QString& note, const QString& detail)
{
    // Cut to the label's width as it is now. For example, a long import note ends in an ellipsis,
    // and the whole text stays in the tool tip.
    lblNote_->setText(lblNote_->fontMetrics().elidedText(note, Qt::ElideRight, lblNote_->width()));
    lblNote_->setToolTip(plainToolTip(detail));
}

void frmSettings::lockUrl(bool locked)
{
    txtUrl_->setReadOnly(locked);
    QPalette colours = txtUrl_->palette();
    // A locked box takes the dialog's button colour as its background, so it looks unlike an
    // editable one.
    colours.setColor(QPalette::Base, palette().color(locked ? QPalette::Button : QPalette::Base));
    txtUrl_->setPalette(colours);
}

void frmSettings::clearChoice()
{
    lvwURLs_->clearSelection();
    // Both the selection and the current index are cleared, so no row stays chosen or current.
    lvwURLs_->setCurrentIndex(QModelIndex());
}

QTreeWidgetItem* frmSettings::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lvwURLs_->selectedItems();
    // The list allows single selection only, so there is at most one selected row.
    return selected.isEmpty() ? nullptr : selected.first();
}

QTreeWidgetItem* frmSettings::rowNamed(const QString& location, const QTreeWidgetItem* except) const
{
    for (int index = 0; index < lvwURLs_->topLevelItemCount(); ++index) {
        QTreeWidgetItem* row = lvwURLs_->topLevelItem(index);
        // A linear scan that compares without regard to letter case and skips `except`.
        if (row != except && row->text(windows::LocationColumn).compare(location, Qt::CaseInsensitive) == 0)
            return row;
    }
    return nullptr;
}

namespace {

QPointer<frmSettings>& sharedInstance()
{
    // Created on the first call. It turns null by itself when the dialog is deleted.
    static QPointer<frmSettings> shared;
    return shared;
}

} // namespace

frmSettings* existingSharedSettingsDialog()
{
    // Null before the first sharedSettingsDialog call and after the dialog is deleted.
    return sharedInstance().data();
}

frmSettings& sharedSettingsDialog()
{
    QPointer<frmSettings>& shared = sharedInstance();
    // A deleted dialog leaves the pointer null, so a new dialog is made and another quit handler
    // is connected. Each handler deletes whatever the pointer holds at quit, and deleting null
    // does nothing.
    if (!shared) {
        shared = new frmSettings;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete sharedInstance().data(); });
    }
    return *shared;
}
