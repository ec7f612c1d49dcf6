/*
 * Takes a snapshot of another program's menu bar from its accessibility tree and lets the caller
 * carry out the items in it. ForProcess matches an application on the desktop by process id,
 * FindMenuBar searches down from it, and Collect fills two structures in one walk: the tree of
 * names that MenuBar returns and a flat list of object references. An item's number is its index
 * in that list, which is how Invoke gets back to the object. Nothing refreshes the snapshot
 * afterwards.
 */
#include "platform/atspi/application_menus.h"

#include <atspi/atspi.h>

namespace platform::atspi {
namespace {

// How far the search for a menu bar goes down a program's tree, and how
// many items a menu bar may show at most.
constexpr int kSearchDepth = 8;
// Counts the numbered items over the whole walk, since nested calls of Collect share one
// `objects`; nodes that open submenus are not counted.
constexpr std::size_t kItemLimit = 2000;

// A reference to an accessible object, dropped when it goes.
class Accessible {
public:
    // Takes over the caller's reference without adding one, so a borrowed pointer needs
    // g_object_ref first.
    explicit Accessible(AtspiAccessible* object = nullptr) : object_(object) {}
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;
    // Clearing the source leaves one owner, so the reference is dropped once.
    Accessible(Accessible&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    ~Accessible() {
        if (object_ != nullptr)
            g_object_unref(object_);
    }
    AtspiAccessible* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    AtspiAccessible* object_;
};

// A failed query counts as no children, so the walks go on past an object that no longer answers.
int ChildCount(AtspiAccessible* object) {
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(object, &error);
    if (error != nullptr) {
        g_error_free(error);
        return 0;
    }
    return count;
}

Accessible Child(AtspiAccessible* object, int index) {
    GError* error = nullptr;
    AtspiAccessible* child = atspi_accessible_get_child_at_index(object, index, &error);
    if (error != nullptr)
        g_error_free(error);
    return Accessible(child);
}

// The role given on failure matches none that the walks look for.
AtspiRole Role(AtspiAccessible* object) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    if (error != nullptr) {
        g_error_free(error);
        return ATSPI_ROLE_INVALID;
    }
    return role;
}

std::string Name(AtspiAccessible* object) {
    GError* error = nullptr;
    gchar* name = atspi_accessible_get_name(object, &error);
    if (error != nullptr)
        g_error_free(error);
    std::string text = name == nullptr ? "" : name;
    g_free(name);
    return text;
}

Accessible FindMenuBar(AtspiAccessible* object, int depth) {
    // The caller's Accessible still drops its own reference to `object`, so the result needs one
    // of its own.
    if (Role(object) == ATSPI_ROLE_MENU_BAR)
        return Accessible(static_cast<AtspiAccessible*>(g_object_ref(object)));
    // An object at depth 8 still has its role checked above; only its children are left out.
    if (depth == kSearchDepth)
        return Accessible();
    const int count = ChildCount(object);
    for (int index = 0; index < count; ++index) {
        Accessible child = Child(object, index);
        if (!child)
            continue;
        if (Accessible found = FindMenuBar(child.get(), depth + 1))
            return found;
    }
    return Accessible();
}

} // namespace

// Defined here so that the header needs no AT-SPI types.
struct ApplicationMenus::Items {
    std::vector<Accessible> objects;
};

namespace {

// The items under `object`; an unnamed popup menu between an item and its
// submenu's items (as Qt shows it) is looked through.
void Collect(AtspiAccessible* object, std::vector<MenuNode>& nodes,
             std::vector<Accessible>& objects, int depth) {
    const int count = ChildCount(object);
    for (int index = 0; index < count && objects.size() < kItemLimit; ++index) {
        Accessible child = Child(object, index);
        if (!child)
            continue;
        const AtspiRole role = Role(child.get());
        // The popup's items go into the same `nodes`, so they become direct children of the item
        // above. The popup uses up a level of depth too.
        if (role == ATSPI_ROLE_POPUP_MENU && depth < kSearchDepth) {
            Collect(child.get(), nodes, objects, depth + 1);
            continue;
        }
        if (role != ATSPI_ROLE_MENU_ITEM && role != ATSPI_ROLE_MENU &&
            role != ATSPI_ROLE_CHECK_MENU_ITEM && role != ATSPI_ROLE_RADIO_MENU_ITEM)
            continue;
        MenuNode node{Name(child.get()), -1, {}};
        if (depth < kSearchDepth)
            Collect(child.get(), node.children, objects, depth + 1);
        // Having no collected children, not the role, makes an item a leaf. For File {Open, Recent
        // {a}, Quit}, Open gets 0, a gets 1 and Quit gets 2, while File and Recent keep -1.
        if (node.children.empty()) {
            node.item = static_cast<int>(objects.size());
            objects.push_back(std::move(child));
        }
        nodes.push_back(std::move(node));
    }
}

} // namespace

std::unique_ptr<ApplicationMenus> ApplicationMenus::ForProcess(std::uint32_t processId) {
    // 0 means initialized now and 1 initialized before, so repeated calls pass.
    if (atspi_init() > 1)
        return nullptr;
    Accessible desktop(atspi_get_desktop(0));
    if (!desktop)
        return nullptr;
    const int count = ChildCount(desktop.get());
    for (int index = 0; index < count; ++index) {
        Accessible application = Child(desktop.get(), index);
        if (!application)
            continue;
        GError* error = nullptr;
        const guint process = atspi_accessible_get_process_id(application.get(), &error);
        if (error != nullptr) {
            g_error_free(error);
            continue;
        }
        if (process != processId)
            continue;
        // The first application with this process id decides; later entries are not tried.
        Accessible menuBar = FindMenuBar(application.get(), 0);
        if (!menuBar)
            return nullptr;
        // The constructor is private, which rules out make_unique here.
        std::unique_ptr<ApplicationMenus> menus(new ApplicationMenus());
        menus->items_ = std::make_unique<Items>();
        Collect(menuBar.get(), menus->menuBar_, menus->items_->objects, 0);
        return menus;
    }
    return nullptr;
}

// Must stand where Items is complete, because items_ deletes it.
ApplicationMenus::~ApplicationMenus() = default;

bool ApplicationMenus::Invoke(int item) {
    // Also turns away the -1 of an item that opens a submenu.
    if (item < 0 || static_cast<std::size_t>(item) >= items_->objects.size())
        return false;
    AtspiAction* action = atspi_accessible_get_action_iface(items_->objects[item].get());
    if (action == nullptr)
        return false;
    GError* error = nullptr;
    const gboolean done = atspi_action_do_action(action, 0, &error);
    const bool failed = error != nullptr;
    if (failed)
        g_error_free(error);
    g_object_unref(action);
    return done && !failed;
}

} // namespace platform::atspi
