/*
 * The customizing dialog, kept as one tool window per process in g_form, with three tab pages that
 * read and write the manager's bars, categories, items and options. ShowCustomizingForm switches
 * the manager's customizing on, then creates the window and registers it as the customizing site.
 * CloseCustomizingForm switches customizing off and ends with CustomizingEnded, which unregisters
 * the window, hides it and deletes it later. The Fill methods rebuild each list from the manager
 * while m_filling is set, so the signal handlers ignore the rebuild. Edits refresh the lists, and
 * so does activation outside a drag, and a press and move on the command list starts a customizing
 * drag through DesignDragLoop.
 */
#include "bars/customize/customizing_form.h"

#include "bars/customize/customizing_drag.h"
#include "bars/customize/dialog_places.h"
#include "bars/customize/editors.h"
#include "bars/customize/sub_menu_editor.h"
#include "bars/hooks/owner_form.h"
#include "bars/items/bar_item.h"
#include "bars/items/bar_sub_item.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/manager/categories.h"
#include "bars/services/captions.h"
#include "bars/services/framework_services.h"
#include "bars/toolbars/bar.h"
#include "bars/toolbars/bar_collection.h"
#include "bars/toolbars/first_links.h"
#include "bars/windows/dock_control.h"
#include "bars/windows/toolbar_window.h"
#include "platform/core/bar_strings.h"
#include "platform/core/messages.h"
#include "platform/qt/controls.h"
#include "platform/qt/window_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace bars {

namespace {

// The open dialog, or null when there is none. ShowCustomizingForm sets it; CustomizingEnded or
// the destructor clears it.
TcbBarCustomizingForm* g_form = nullptr;

// Converts the numbered bar string from UTF-8, passing the view's length explicitly because a
// string_view need not end in a null.
QString Text(int id) {
    const std::string_view text = platform::BarString(id);
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The string numbers of the animations combo, in TcbBarMenuAnimations order.
constexpr int kAnimationTexts[] = {39224, 39225, 39226, 39227};

// A caption whose accelerator takes the user to the control it names.
QLabel* Caption(int id, QWidget* control, QWidget* page) {
    // The page owns the label. setBuddy makes the label's mnemonic move focus to the control it
    // names.
    auto* label = new QLabel(Text(id), page);
    label->setBuddy(control);
    return label;
}

// Formats the numbered message with the name and asks the customizing message service, under the
// application title. When the answer is false, every caller returns without changing anything.
bool Confirm(int id, const std::string& name) {
    return CustomizingMessages().Confirm(platform::FormatBarString(id, name), ApplicationTitle());
}

}  // namespace

// A parentless Qt::Tool window. m_managerAlive is a second pointer to the manager that the
// destructor tests before use. The pages must be built before Refresh, because Refresh fills their
// widgets.
TcbBarCustomizingForm::TcbBarCustomizingForm(TcbBarManager& manager)
    : QWidget(nullptr, Qt::Tool), m_manager(manager), m_managerAlive(&manager) {
    setWindowTitle(Text(39228));
    PageControl = new QTabWidget(this);
    BuildToolbarsPage();
    BuildCommandsPage();
    BuildOptionsPage();
    BClose = new QPushButton(Text(39236), this);
    BHelp = new QPushButton(this);
    // Close goes through CloseCustomizingForm, as closeEvent does, so the manager's customizing
    // ends with the window.
    connect(BClose, &QPushButton::clicked, this, [] { CloseCustomizingForm(); });
    connect(BHelp, &QPushButton::clicked, this, [this] { HelpClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BHelp);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);
    Refresh();
}

// A window that is no longer the customizing site must not stay registered as one.
TcbBarCustomizingForm::~TcbBarCustomizingForm() {
    if (CustomizingSite() == this) SetCustomizingSite(nullptr);
    // CustomizingEnded clears g_form first, so the rest runs only when this window is destroyed
    // while still registered.
    if (g_form != this) return;
    g_form = nullptr;
    // Freed other than by the end of customizing: the manager's bars stop customizing too.
    FreeSubMenuEditor();
    // The manager is told to stop only when it still exists, is still customizing and is not being
    // destroyed itself.
    if (m_managerAlive && m_managerAlive->IsCustomizing() && !m_managerAlive->IsDestroying())
        m_managerAlive->SetCustomizing(false);
}

// One checkable row per bar, in collection order, so a row number is also a bar index.
void TcbBarCustomizingForm::BuildToolbarsPage() {
    auto* page = new QWidget;
    LBars = new QListWidget(page);
    BBarNew = new QPushButton(Text(39213), page);
    BBarRename = new QPushButton(Text(39215), page);
    BBarDelete = new QPushButton(Text(39216), page);
    BBarReset = new QPushButton(Text(39217), page);
    auto* grid = new QGridLayout(page);
    grid->addWidget(Caption(39212, LBars, page), 0, 0);
    grid->addWidget(LBars, 1, 0, 5, 1);
    grid->addWidget(BBarNew, 1, 1);
    grid->addWidget(BBarRename, 2, 1);
    grid->addWidget(BBarDelete, 3, 1);
    grid->addWidget(BBarReset, 4, 1);
    // The list takes the height; the caption and the buttons keep theirs.
    grid->setRowStretch(5, 1);
    connect(BBarNew, &QPushButton::clicked, this, [this] { BBarNewClick(); });
    connect(BBarRename, &QPushButton::clicked, this, [this] { BBarRenameClick(); });
    connect(BBarDelete, &QPushButton::clicked, this, [this] { BBarDeleteClick(); });
    connect(BBarReset, &QPushButton::clicked, this, [this] { BBarResetClick(); });
    // Checking a row shows or hides the bar at the same index. FillBars sets check states while
    // m_filling is set, so the rebuild does not write visibility back to the bars.
    connect(LBars, &QListWidget::itemChanged, this, [this](QListWidgetItem* row) {
        if (m_filling) return;
        if (TcbBar* bar = m_manager.Bars().Items(LBars->row(row))) bar->SetVisible(row->checkState() == Qt::Checked);
    });
    PageControl->addTab(page, Text(39211));
}

void TcbBarCustomizingForm::BuildCommandsPage() {
    auto* page = new QWidget;
    LCategories = new QListWidget(page);
    LCommands = new QListWidget(page);
    LDescription = new QLabel(page);
    LDescription->setWordWrap(true);
    // Makes a button on the page and connects its click to a member function through a pointer to
    // member. The pointer is captured by value, so the connection outlives this builder.
    const auto button = [&](const QString& text, void (TcbBarCustomizingForm::*handler)()) {
        auto* b = new QPushButton(text, page);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    BCategoryAdd = button(Text(39202), &TcbBarCustomizingForm::CategoriesAddClick);
    BCategoryInsert = button(Text(39203), &TcbBarCustomizingForm::CategoriesInsertClick);
    BCategoryRename = button(Text(39204), &TcbBarCustomizingForm::CategoriesRenameClick);
    BCategoryDelete = button(Text(39151), &TcbBarCustomizingForm::CategoriesDeleteClick);
    BCategoryVisible = button(Text(39158), &TcbBarCustomizingForm::CategoriesVisibleClick);
    BCommandAdd = button(Text(39237), &TcbBarCustomizingForm::CommandsAddClick);
    BCommandDelete = button(Text(39151), &TcbBarCustomizingForm::CommandsDeleteClick);
    BCommandClear = button(Text(39419), &TcbBarCustomizingForm::CommandsClearClick);
    // These two buttons show arrow characters instead of numbered strings.
    BCommandUp = button(QStringLiteral("\u2191"), &TcbBarCustomizingForm::CommandsMoveUpClick);
    BCommandDown = button(QStringLiteral("\u2193"), &TcbBarCustomizingForm::CommandsMoveDownClick);
    BCommandSubMenu = button(Text(39214), &TcbBarCustomizingForm::CommandsSubMenuEditorClick);
    auto* grid = new QGridLayout(page);
    grid->addWidget(Caption(39219, LCategories, page), 0, 0);
    grid->addWidget(Caption(39220, LCommands, page), 0, 1);
    grid->addWidget(LCategories, 1, 0);
    grid->addWidget(LCommands, 1, 1);
    auto* categoryButtons = new QVBoxLayout;
    for (QPushButton* b : {BCategoryAdd, BCategoryInsert, BCategoryRename, BCategoryDelete, BCategoryVisible})
        categoryButtons->addWidget(b);
    auto* commandButtons = new QVBoxLayout;
    for (QPushButton* b : {BCommandAdd, BCommandDelete, BCommandClear, BCommandUp, BCommandDown, BCommandSubMenu})
        commandButtons->addWidget(b);
    grid->addLayout(categoryButtons, 2, 0);
    grid->addLayout(commandButtons, 2, 1);
    grid->addWidget(new QLabel(Text(39221), page), 3, 0);
    grid->addWidget(LDescription, 3, 1);
    // Choosing a category refills the command list. During FillCategories this is skipped; Refresh
    // runs FillCommands right after it.
    connect(LCategories, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling) FillCommands();
    });
    // The description follows the selected command. It is blank when no row is current, for
    // example after the list is cleared.
    connect(LCommands, &QListWidget::currentRowChanged, this, [this] {
        const TcbBarItem* item = SelectedCommand();
        LDescription->setText(item ? QString::fromStdString(item->Description()) : QString());
    });
    // Watching the viewport's mouse events lets eventFilter start a customizing drag from this
    // list.
    LCommands->viewport()->installEventFilter(this);
    PageControl->addTab(page, Text(39218));
}

void TcbBarCustomizingForm::BuildOptionsPage() {
    auto* page = new QWidget;
    CBAnimations = new QComboBox(page);
    // FillOptions and OptionsChanged use the combo index as the TcbBarMenuAnimations value, so
    // these rows must stay in enum order.
    for (int id : kAnimationTexts) CBAnimations->addItem(Text(id));
    CBShowHint = new QCheckBox(Text(39229), page);
    CBShortCutInHint = new QCheckBox(Text(39230), page);
    CBLargeIcons = new QCheckBox(Text(39231), page);
    CBRecentFirst = new QCheckBox(Text(39233), page);
    CBFullMenus = new QCheckBox(Text(39234), page);
    BResetUsage = new QPushButton(Text(39235), page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption(39223, CBAnimations, page));
    layout->addWidget(CBAnimations);
    for (QCheckBox* box : {CBShowHint, CBShortCutInHint, CBLargeIcons}) layout->addWidget(box);
    // The personalized part belongs to the enhanced style only.
    auto* enhanced = new QLabel(Text(39232), page);
    enhanced->setVisible(m_manager.Style() == bmsEnhanced);
    layout->addWidget(enhanced);
    // These controls are shown only when the manager's style is bmsEnhanced at the time the page
    // is built.
    for (QWidget* w : std::initializer_list<QWidget*>{CBRecentFirst, CBFullMenus, BResetUsage}) {
        w->setVisible(m_manager.Style() == bmsEnhanced);
        layout->addWidget(w);
    }
    for (QCheckBox* box : {CBShowHint, CBShortCutInHint, CBLargeIcons, CBRecentFirst, CBFullMenus})
        connect(box, &QCheckBox::toggled, this, [this] { OptionsChanged(); });
    connect(CBAnimations, &QComboBox::currentIndexChanged, this, [this] { OptionsChanged(); });
    connect(BResetUsage, &QPushButton::clicked, this, [this] { ResetUsageDataClick(); });
    PageControl->addTab(page, Text(39222));
}

// ---- filling --------------------------------------------------------------------------

void TcbBarCustomizingForm::Refresh() {
    // Categories are filled before commands, because Commands() reads the current category row.
    FillBars();
    FillCategories();
    FillCommands();
    FillOptions();
}

// The current row is kept and clamped to the new count. For example, row 3 with three bars left
// becomes min(3, 2) = 2. With no bars it becomes -1, which clears the selection, and a missing row
// (-1) starts at 0.
void TcbBarCustomizingForm::FillBars() {
    m_filling = true;
    const int row = LBars->currentRow();
    LBars->clear();
    for (int i = 0; i < m_manager.Bars().Count(); ++i) {
        const TcbBar* bar = m_manager.Bars().Items(i);
        auto* entry = new QListWidgetItem(QString::fromStdString(bar->Caption()), LBars);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(bar->Visible() ? Qt::Checked : Qt::Unchecked);
    }
    LBars->setCurrentRow(std::min(row < 0 ? 0 : row, LBars->count() - 1));
    m_filling = false;
}

void TcbBarCustomizingForm::FillCategories() {
    m_filling = true;
    const int row = LCategories->currentRow();
    LCategories->clear();
    // VisibleCategory(n) gives the category index for list row n and is negative past the last
    // one. The list therefore holds only those categories, and SelectedCategory maps a row back
    // the same way.
    for (int n = 0, i = 0; (i = m_manager.VisibleCategory(n)) >= 0; ++n)
        LCategories->addItem(QString::fromStdString(m_manager.Categories().Name(i)));
    LCategories->setCurrentRow(std::min(row < 0 ? 0 : row, LCategories->count() - 1));
    m_filling = false;
}

// m_filling is not set here; this list's row signal only updates the description.
void TcbBarCustomizingForm::FillCommands() {
    const int row = LCommands->currentRow();
    LCommands->clear();
    for (const TcbBarItem* item : Commands()) {
        // The caption is shown without accelerators. The item's name is used when the caption is
        // empty.
        const std::string caption = item->Caption().empty() ? item->Name() : StripAccelerators(item->Caption());
        LCommands->addItem(QString::fromStdString(caption));
    }
    LCommands->setCurrentRow(std::min(row < 0 ? 0 : row, LCommands->count() - 1));
}

void TcbBarCustomizingForm::FillOptions() {
    m_filling = true;
    CBAnimations->setCurrentIndex(m_manager.MenuAnimations());
    CBShowHint->setChecked(m_manager.ShowHint());
    CBShortCutInHint->setChecked(m_manager.ShowShortCutInHint());
    CBLargeIcons->setChecked(m_manager.LargeIcons());
    CBRecentFirst->setChecked(m_manager.MenusShowRecentItemsFirst());
    CBFullMenus->setChecked(m_manager.ShowFullMenusAfterDelay());
    FillHelpButton();
    m_filling = false;
}

void TcbBarCustomizingForm::FillHelpButton() {
    const platform::Bitmap& glyph = m_manager.HelpButtonGlyph();
    // With no glyph the button shows a question mark; otherwise it shows the icon at the pixmap's
    // own size.
    if (glyph.IsEmpty()) {
        // Without a glyph of the manager's the button still says what it is for.
        BHelp->setIcon(QIcon());
        BHelp->setText(QStringLiteral("?"));
    } else {
        const QPixmap pixmap = platform::KeyedGlyph(glyph.Image());
        BHelp->setText(QString());
        BHelp->setIcon(QIcon(pixmap));
        BHelp->setIconSize(pixmap.size());
    }
    // The button is hidden whenever the manager's ShowHelpButton is off, whatever its glyph.
    BHelp->setVisible(m_manager.ShowHelpButton());
}

void TcbBarCustomizingForm::HelpClick() {
    // A handler set on the manager replaces the default help by context.
    if (m_manager.OnHelpButtonClick)
        m_manager.OnHelpButtonClick(m_manager);
    else
        ShowHelpContext(m_manager.HelpContext());
}

// Nothing happens for a null item or for an item whose category is not in the list. Setting the
// category row triggers FillCommands through the signal, so the search below runs over that
// category's commands.
void TcbBarCustomizingForm::ShowCommand(const TcbBarItem* item) {
    const int row = RowOfCategory(item ? item->Category() : -1);
    if (row < 0) return;
    if (LCategories->currentRow() != row) LCategories->setCurrentRow(row);
    const auto items = Commands();
    const auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end()) LCommands->setCurrentRow(static_cast<int>(it - items.begin()));
}

TcbBar* TcbBarCustomizingForm::SelectedBar() const { return m_manager.Bars().Items(LBars->currentRow()); }

// Returns -1 when no category row is current.
int TcbBarCustomizingForm::SelectedCategory() const {
    const int row = LCategories->currentRow();
    return row < 0 ? -1 : m_manager.VisibleCategory(row);
}

// The inverse of VisibleCategory, found by a linear search. It returns -1 for a negative or
// unlisted category.
int TcbBarCustomizingForm::RowOfCategory(int category) const {
    for (int n = 0, i = 0; category >= 0 && (i = m_manager.VisibleCategory(n)) >= 0; ++n)
        if (i == category) return n;
    return -1;
}

// All of the manager's items in the selected category, in the manager's order; the result is empty
// when no category is selected. Rows of LCommands index into this vector.
std::vector<TcbBarItem*> TcbBarCustomizingForm::Commands() const {
    std::vector<TcbBarItem*> items;
    const int category = SelectedCategory();
    for (int i = 0; i < m_manager.ItemCount() && category >= 0; ++i)
        if (m_manager.Items(i)->Category() == category) items.push_back(m_manager.Items(i));
    return items;
}

// Rebuilds the list on every call and returns null when the current row is out of its range.
TcbBarItem* TcbBarCustomizingForm::SelectedCommand() const {
    const auto items = Commands();
    const int row = LCommands->currentRow();
    return row >= 0 && row < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(row)] : nullptr;
}

// ---- toolbars -------------------------------------------------------------------------

void TcbBarCustomizingForm::BBarNewClick() {
    std::string name;
    // The new bar floats just right of the dialog, level with its top. For example, a dialog right
    // edge at 800 gives a float left of 800 + kBesideDialogGap.
    if (!EditBarName(name, false, TcbBarNameEd::Add)) return;
    TcbBar& bar = m_manager.Bars().Add();
    bar.SetCaption(name);
    bar.SetDockingStyle(dsNone);
    const platform::Rect dialog = ScreenRectOf(frameGeometry());
    // The dialog's centre picks the screen whose work area bounds the placement. For example, left
    // 100 and right 500 give x = 300.
    const platform::Point centre{(dialog.left + dialog.right) / 2, (dialog.top + dialog.bottom) / 2};
    bar.SetFloatLeft(dialog.right + kBesideDialogGap);
    bar.SetFloatTop(dialog.top);
    bar.SetVisible(true);
    // Beside this window within the screen, and its place stored where it is.
    if (auto* window = dynamic_cast<TcbBarControl*>(bar.ItemLinks().Window())) {
        const platform::Point at = PlaceBesideDialog(dialog, {window->width(), window->height()}, GetWorkArea(centre));
        window->move(at.x, at.y);
        window->SavePlace();
    }
    Refresh();
    // Refresh runs first so that the new bar's row exists before it is selected.
    LBars->setCurrentRow(bar.Index());
}

void TcbBarCustomizingForm::BBarRenameClick() {
    TcbBar* bar = SelectedBar();
    std::string name = bar ? bar->Caption() : std::string();
    // With no bar selected, or when the name dialog is cancelled, the bar keeps its caption.
    if (!bar || !EditBarName(name, false, TcbBarNameEd::Rename)) return;
    bar->SetCaption(name);
    Refresh();
}

void TcbBarCustomizingForm::BBarDeleteClick() {
    TcbBar* bar = SelectedBar();
    if (!bar || !Confirm(39006, bar->Caption())) return;
    // The bar is deleted by its index. Refresh then clamps the selection to the rows that remain.
    m_manager.Bars().Delete(bar->Index());
    Refresh();
}

void TcbBarCustomizingForm::BBarResetClick() {
    // The reset asks for its own confirmation. Refresh runs whether or not the bar was reset.
    if (TcbBar* bar = SelectedBar()) bar->ResetWithConfirmation(CustomizingMessages(), ApplicationTitle());
    Refresh();
}

// ---- categories -----------------------------------------------------------------------

void TcbBarCustomizingForm::CategoriesAddClick() {
    std::string name;
    if (!EditBarName(name, true, TcbBarNameEd::Add)) return;
    // Add returns the new category's index. If that category is not listed, RowOfCategory gives -1
    // and the selection is cleared.
    const int index = m_manager.Categories().Add(name);
    Refresh();
    LCategories->setCurrentRow(RowOfCategory(index));
}

void TcbBarCustomizingForm::CategoriesInsertClick() {
    std::string name;
    // The insert position is read before the name dialog opens; with no selection it is 0. The new
    // category takes that index, so it is the one selected afterwards.
    const int at = std::max(0, SelectedCategory());
    if (!EditBarName(name, true, TcbBarNameEd::Insert)) return;
    m_manager.Categories().Insert(at, name);
    Refresh();
    LCategories->setCurrentRow(RowOfCategory(at));
}

void TcbBarCustomizingForm::CategoriesRenameClick() {
    const int index = SelectedCategory();
    if (index < 0) return;
    std::string name = m_manager.Categories().Name(index);
    if (!EditBarName(name, true, TcbBarNameEd::Rename)) return;
    m_manager.Categories().SetName(index, name);
    Refresh();
}

void TcbBarCustomizingForm::CategoriesDeleteClick() {
    const int index = SelectedCategory();
    // The last remaining category is never deleted.
    if (index < 0 || m_manager.Categories().Count() <= 1) return;
    if (!Confirm(39007, m_manager.Categories().Name(index))) return;
    m_manager.Categories().Delete(index);
    Refresh();
}

void TcbBarCustomizingForm::CategoriesVisibleClick() {
    const int index = SelectedCategory();
    if (index >= 0) m_manager.SetCategoryVisible(index, !m_manager.CategoryVisible(index));
}

// ---- commands -------------------------------------------------------------------------

void TcbBarCustomizingForm::CommandsAddClick() {
    // The command goes into the selected category, or category 0 when none is selected. It is then
    // looked up in the rebuilt list to select its row.
    if (TcbBarItem* item = AddCommand(m_manager, std::max(0, SelectedCategory()))) {
        Refresh();
        const auto items = Commands();
        const auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) LCommands->setCurrentRow(static_cast<int>(it - items.begin()));
    }
}

void TcbBarCustomizingForm::CommandsDeleteClick() {
    TcbBarItem* item = SelectedCommand();
    if (!item) return;
    // The row is kept so the next command takes the deleted one's place. It is clamped when the
    // last row went: of rows 0 to 4, deleting row 4 leaves min(4, 3) = 3.
    const int row = LCommands->currentRow();
    m_manager.FreeItem(*item);
    FillCommands();
    LCommands->setCurrentRow(std::min(row, LCommands->count() - 1));
}

void TcbBarCustomizingForm::CommandsClearClick() {
    const int category = SelectedCategory();
    if (category < 0 || !Confirm(39008, m_manager.Categories().Name(category))) return;
    // The vector is built before the loop starts, so freeing items does not change what the loop
    // walks through.
    for (TcbBarItem* item : Commands()) m_manager.FreeItem(*item);
    FillCommands();
}

// The move happens in the manager's full item list, to the index of the neighbour within this
// category. For example, with the category's items at manager indices 2, 5 and 9, moving row 1 up
// moves the item at 5 to index 2.
void TcbBarCustomizingForm::MoveCommand(int step) {
    const auto items = Commands();
    const int row = LCommands->currentRow(), to = row + step;
    if (row < 0 || to < 0 || to >= static_cast<int>(items.size())) return;
    TcbBarItem& item = *items[static_cast<std::size_t>(row)];
    m_manager.MoveItem(item, m_manager.IndexOfItem(*items[static_cast<std::size_t>(to)]));
    FillCommands();
    LCommands->setCurrentRow(to);
}

void TcbBarCustomizingForm::CommandsMoveUpClick() { MoveCommand(-1); }
void TcbBarCustomizingForm::CommandsMoveDownClick() { MoveCommand(1); }

// ---- options --------------------------------------------------------------------------

void TcbBarCustomizingForm::OptionsChanged() {
    if (m_filling) return;
    // Each switch refreshes this page: every box is read before the first is applied.
    const auto animations = static_cast<TcbBarMenuAnimations>(std::max(0, CBAnimations->currentIndex()));
    const bool showHint = CBShowHint->isChecked(), shortCut = CBShortCutInHint->isChecked();
    const bool large = CBLargeIcons->isChecked(), recent = CBRecentFirst->isChecked();
    const bool fullMenus = CBFullMenus->isChecked();
    m_manager.SetMenuAnimations(animations);
    m_manager.SetShowHint(showHint);
    m_manager.SetShowShortCutInHint(shortCut);
    m_manager.SetLargeIcons(large);
    m_manager.SetMenusShowRecentItemsFirst(recent);
    m_manager.SetShowFullMenusAfterDelay(fullMenus);
}

void TcbBarCustomizingForm::ResetUsageDataClick() {
    ResetUsageData(m_manager, CustomizingMessages(), ApplicationTitle());
}

// ---- the drag site --------------------------------------------------------------------

bool TcbBarCustomizingForm::ContainsScreenPoint(platform::Point screen) const {
    // The frame geometry includes the title bar. A hidden dialog contains no point.
    const QRect r = frameGeometry();
    return isVisible() && r.contains(screen.x, screen.y);
}

// Returns the category under a screen point, or -1 when the list is hidden, the point is outside
// its viewport, or no row is there.
int TcbBarCustomizingForm::CategoryAt(platform::Point screen) const {
    if (!LCategories->isVisible()) return -1;
    const QPoint local = LCategories->viewport()->mapFromGlobal(QPoint(screen.x, screen.y));
    if (!LCategories->viewport()->rect().contains(local)) return -1;
    const QListWidgetItem* row = LCategories->itemAt(local);
    return row ? m_manager.VisibleCategory(LCategories->row(row)) : -1;
}

// A category that is not listed gives row -1, which clears the selection.
void TcbBarCustomizingForm::SelectCategory(int index) { LCategories->setCurrentRow(RowOfCategory(index)); }

bool TcbBarCustomizingForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != LCommands->viewport()) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // The press is kept in viewport coordinates; a reset value of (-1, -1) means no drag is
        // armed.
        m_commandPress = static_cast<QMouseEvent*>(event)->position().toPoint();
    } else if (event->type() == QEvent::MouseMove && m_commandPress.x() >= 0) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The distance is a Manhattan length: a press at (20, 30) and a move to (24, 33) give 7.
        // Shorter moves are left to the list.
        if ((move->position().toPoint() - m_commandPress).manhattanLength() < QApplication::startDragDistance()) return false;
        TcbBarItem* item = SelectedCommand();
        const QPoint press = LCommands->viewport()->mapToGlobal(m_commandPress);
        // The drag is disarmed before DesignDragLoop, which returns only when the drag has ended,
        // so moves during or after it start no second drag.
        m_commandPress = {-1, -1};
        if (item) DesignDragLoop(m_manager, *item, nullptr, {press.x(), press.y()});
        // The starting move is consumed even when no command is selected and so no drag runs.
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_commandPress = {-1, -1};
    }
    return false;
}

void TcbBarCustomizingForm::RefreshPage() {
    // Only the visible page is refilled. Index 0 is toolbars and 1 is commands, in the order the
    // constructor adds the tabs; any other index is options.
    switch (PageControl->currentIndex()) {
    case 0: FillBars(); break;
    case 1:
        FillCategories();
        FillCommands();
        break;
    default: FillOptions(); break;
    }
}

bool TcbBarCustomizingForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The dialog counts as its form's own window: coming back to the program through it
        // brings the floating bars back as the form's activation would.
        if (m_manager.IsCustomizing()) ActivationStep(m_manager, true, nullptr);
        // The user may have changed the bars elsewhere meanwhile; a drag of ours activates it too.
        if (!TcbBarCustomizingDrag::Instance().IsDragging()) RefreshPage();
    }
    return QWidget::event(event);
}

void TcbBarCustomizingForm::closeEvent(QCloseEvent* event) {
    // Closing from the window frame is refused and turned into ending customizing; the window goes
    // away through CustomizingEnded instead.
    event->ignore();
    CloseCustomizingForm();
}

void TcbBarCustomizingForm::CustomizingEnded() {
    // Clearing g_form here makes the destructor skip its own cleanup. deleteLater is used because
    // this can run inside one of the window's own handlers, such as the Close button's click.
    FreeSubMenuEditor();
    if (CustomizingSite() == this) SetCustomizingSite(nullptr);
    if (g_form == this) g_form = nullptr;
    hide();
    deleteLater();
}

void TcbBarCustomizingForm::BringToFront() {
    raise();
    activateWindow();
}

void TcbBarCustomizingForm::FormShown(bool shown) {
    TcbBarSubMenuEditor* editor = SubMenuEditor();
    if (!shown) {
        // Remembers whether the sub menu editor was open, so that showing the form again brings it
        // back only in that case.
        m_editorShownWithForm = editor && editor->isVisible();
        if (editor) editor->hide();
        hide();
        return;
    }
    show();
    platform::WindowList::Instance().BringToTop(this);
    // The editor only comes back when it was open; it leaves the activation to the dialog.
    if (editor && m_editorShownWithForm) {
        editor->setAttribute(Qt::WA_ShowWithoutActivating);
        editor->show();
        platform::WindowList::Instance().BringToTop(editor);
    }
}

// ---- one window per process -----------------------------------------------------------

TcbBarCustomizingForm* CustomizingForm() { return g_form; }

TcbBarCustomizingForm* ShowCustomizingForm(TcbBarManager& manager) {
    // An existing dialog is returned as it is, and a manager that cannot customize gets null.
    if (g_form) return g_form;
    if (!manager.CanCustomize()) return nullptr;
    // KeepFirstLinks runs before customizing is switched on.
    KeepFirstLinks(manager);
    manager.SetCustomizing(true);
    // Refused: another manager's customizing is under way.
    if (!manager.IsCustomizing() || CustomizingSite()) return g_form;
    g_form = new TcbBarCustomizingForm(manager);
    // The window is registered as the customizing site before it is filled and shown.
    SetCustomizingSite(g_form);
    g_form->Refresh();
    g_form->show();
    platform::WindowList::Instance().BringToTop(g_form);
    return g_form;
}

void TcbBarCustomizingForm::CommandsSubMenuEditorClick() {
    // Only sub items have a sub menu editor; for any other command the click does nothing.
    if (auto* subItem = dynamic_cast<TCustomcbBarSubItem*>(SelectedCommand())) ShowSubMenuEditor(*subItem);
}

void InstallCustomizingForm() {
    // A customize request from any manager opens this dialog; the screen point it passes is not
    // used.
    SetCustomizeHandler([](TcbBarManager& manager, platform::Point) { ShowCustomizingForm(manager); });
}

void CloseCustomizingForm() {
    // A local copy is kept because switching customizing off can reach CustomizingEnded, which
    // clears g_form.
    TcbBarCustomizingForm* form = g_form;
    if (!form) return;
    // Customizing off frees the window (CustomizingEnded).
    form->Manager().SetCustomizing(false);
    // If switching off did not end this window (g_form still points to it), it is ended here, so
    // the window goes either way.
    if (g_form == form) form->CustomizingEnded();
}

}  // namespace bars
