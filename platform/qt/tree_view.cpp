/*
 * Builds TreeView on a one-column QTreeWidget. Each node's state index and image index are stored
 * as item data under two user roles. Qt's current-item, expand and double-click signals are
 * forwarded to the optional handler members, and each one is checked for emptiness before it is
 * called. Whole-tree queries go through Nodes, a depth-first walk, so FindNode visits every node
 * before the match in tree order.
 */
#include "platform/qt/tree_view.h"

#include <QFocusEvent>
#include <QHeaderView>

#include "platform/qt/controls.h"

namespace platform {

namespace {

// Both roles start at Qt::UserRole, which keeps them clear of the display and decoration roles
// that hold the caption and icon.
constexpr int kStateRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

void CollectNodes(QTreeWidgetItem* node, std::vector<QTreeWidgetItem*>& nodes) {
    nodes.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) CollectNodes(node->child(i), nodes);
}

}  // namespace

TreeView::TreeView(QWidget* parent, std::string_view name) : QTreeWidget(parent) {
    setObjectName(ToQString(name));
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (onChange) onChange(current);
    });
    // The folder is filled as it opens: the children added here show at once.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (onExpanding) onExpanding(node);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
        if (onDblClick) onDblClick();
    });
}

TreeView::Node* TreeView::AddChild(Node* parent, std::string_view text, int stateIndex) {
    Node* node = parent != nullptr ? new Node(parent) : new Node(this);
    node->setText(0, ToQString(text));
    SetStateIndex(node, stateIndex);
    // A new node reports image index -1, which means no icon, until SetImageIndex is called.
    node->setData(0, kImageRole, -1);
    return node;
}

void TreeView::DeleteNode(Node* node) {
    // Clearing the current node first means onChange is called with null while the node still
    // exists, before the node is freed.
    if (node == currentItem()) setCurrentItem(nullptr);
    delete node;
}

// A null node reads as state 0, and ImageIndex below reads it as -1.
int TreeView::StateIndex(const Node* node) { return node != nullptr ? node->data(0, kStateRole).toInt() : 0; }

void TreeView::SetStateIndex(Node* node, int value) { node->setData(0, kStateRole, value); }

std::string TreeView::Text(const Node* node) { return node != nullptr ? node->text(0).toStdString() : std::string(); }

void TreeView::SetImageIndex(Node* node, int index) {
    node->setData(0, kImageRole, index);
    // The index is stored even when it is out of range, but then no icon is shown: with 3 images,
    // index 5 shows a blank icon while ImageIndex still returns 5.
    const bool shown = index >= 0 && index < ImageCount();
    node->setIcon(0, shown ? QIcon(m_images[static_cast<std::size_t>(index)]) : QIcon());
}

int TreeView::ImageIndex(const Node* node) { return node != nullptr ? node->data(0, kImageRole).toInt() : -1; }

std::vector<TreeView::Node*> TreeView::Nodes() const {
    std::vector<Node*> nodes;
    for (int i = 0; i < topLevelItemCount(); ++i) CollectNodes(topLevelItem(i), nodes);
    return nodes;
}

TreeView::Node* TreeView::FindNode(int stateIndex) const {
    for (Node* node : Nodes())
        if (StateIndex(node) == stateIndex) return node;
    return nullptr;
}

void TreeView::Select(Node* node) {
    setCurrentItem(node);
    // Only a real node is scrolled to; null only clears the current node.
    if (node != nullptr) scrollToItem(node);
}

// A tree with no node current keeps it so as it takes the focus: Qt would make the first
// node current (filling and selecting it) unless the mouse brought the focus.
void TreeView::focusInEvent(QFocusEvent* event) {
    if (currentItem() != nullptr || event->reason() == Qt::MouseFocusReason) {
        QTreeWidget::focusInEvent(event);
        return;
    }
    // The event type is kept and only the reason is swapped.
    QFocusEvent keepNone(event->type(), Qt::MouseFocusReason);
    QTreeWidget::focusInEvent(&keepNone);
}

void TreeView::Expand(Node* node) {
    if (node != nullptr) expandItem(node);
}

}  // namespace platform
