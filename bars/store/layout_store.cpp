/*
 * Reads and writes a bar manager's layout in a registry-style store file and in INI files, and
 * turns user glyphs into PNG bytes and back. Reading loads the store and builds a layout medium
 * under the normalised key or the form and manager section prefix. ReadLayout then reads that
 * medium, and the answer is whether it held a bar count. Writing clears the old arrangement, calls
 * WriteLayout and then saves. WriteLayoutStores writes every enabled store, gathers the reasons
 * for failures and throws nothing; WriteLayoutStoresAsFormGoes shows those reasons to the user.
 * The store file's path is kept in a process-wide slot, which falls back to the store's default
 * file while it is empty.
 */
#include "bars/store/layout_store.h"

#include "bars/customize/customizing_site.h"
#include "bars/manager/bar_manager.h"
#include "bars/store/ini_layout.h"
#include "bars/store/layout_names.h"
#include "bars/store/registry_layout.h"
#include "platform/core/messages.h"

#include <QBuffer>
#include <QImageReader>
#include <QWidget>

#include <exception>

namespace bars {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStartAsDesigned = " The toolbars and menus start as designed.";
constexpr std::string_view kNotSaved = "The toolbar and menu layout could not be saved.";

// Empty until SetLayoutRegistryFile is called.
fs::path& RegistryFileSlot() {
    static fs::path file;
    return file;
}

// A path made only of backslashes names no key and is refused like an empty one.
bool HasKeyParts(const std::string& path) { return path.find_first_not_of('\\') != std::string::npos; }

void TellUser(const std::string& text) { CustomizingMessages().ShowError(ApplicationTitle(), text); }

// A layout counts as present only when the main container holds the bar count.
bool HoldsLayout(const LayoutMedium& medium) {
    return medium.ReadInteger(medium.MainContainer(), layout_names::kBarCount).has_value();
}

// Each answers whether the store held a layout of the manager, which was then read.
bool ReadRegistry(TcbBarManager& manager, const std::string& path) {
    if (path.empty() || !HasKeyParts(path)) return false;
    platform::RegistryStore store(LayoutRegistryFile());
    // A store that fails to load is reported, and the bars keep their designed layout.
    if (!store.Load()) {
        TellUser(store.Error() + std::string(kStartAsDesigned));
        return false;
    }
    RegistryLayout medium(store, NormalizedRegistryPath(path));
    // A missing key only means nothing was stored yet, so the user is not told.
    if (!store.KeyExists(medium.MainContainer())) return false;
    ReadLayout(manager, medium);
    // ReadLayout has already run by now; the result reports only whether the bar count was there.
    return HoldsLayout(medium);
}

bool ReadIniFile(TcbBarManager& manager, const std::string& fileName) {
    if (fileName.empty()) return false;
    const IniLayout medium(fs::path(fileName), IniSectionPrefix(manager));
    if (!medium.ReadError().empty()) {
        TellUser("The layout file " + fileName + " could not be read (" + medium.ReadError() + ")." +
                 std::string(kStartAsDesigned));
        return false;
    }
    ReadLayout(manager, medium);
    // After an INI layout is read, the dock areas are laid out again.
    manager.RelayoutDockAreas();
    return HoldsLayout(medium);
}

// Reasons are joined by line breaks: "a" and then "b" give "a\nb".
void AddReason(std::string& why, const std::string& reason) { why += (why.empty() ? "" : "\n") + reason; }

}  // namespace

void SetLayoutRegistryFile(const fs::path& file) { RegistryFileSlot() = file; }

fs::path LayoutRegistryFile() {
    return RegistryFileSlot().empty() ? platform::RegistryStore::DefaultFile() : RegistryFileSlot();
}

std::string NormalizedRegistryPath(const std::string& path) {
    std::string normal = path;
    // Example: "Software\App\" becomes "\Software\App". A lone "\" stays as it is, since the
    // trailing backslash is removed only when more than one character is present.
    if (normal.empty() || normal.front() != '\\') normal.insert(normal.begin(), '\\');
    if (normal.size() > 1 && normal.back() == '\\') normal.pop_back();
    return normal;
}

std::string IniSectionPrefix(const TcbBarManager& manager) {
    const QWidget* form = manager.OwnerForm();
    const std::string formName = form ? form->objectName().toStdString() : std::string();
    // Form "Main" with manager "Bars" gives "Main.Bars.". Without an owner form, the prefix starts
    // with '.'.
    return formName + '.' + manager.Name() + '.';
}

bool SaveToRegistry(TcbBarManager& manager, const std::string& path) {
    std::string why;
    return SaveToRegistry(manager, path, why);
}

bool SaveToRegistry(TcbBarManager& manager, const std::string& path, std::string& why) {
    if (path.empty() || !HasKeyParts(path)) return false;
    platform::RegistryStore store(LayoutRegistryFile());
    // A store that cannot be read is left for the user to see rather than overwritten.
    if (!store.Load()) {
        why = store.Error();
        return false;
    }
    RegistryLayout medium(store, NormalizedRegistryPath(path));
    // The key is created first so that a path never saved before can still be written.
    store.CreateKey(medium.MainContainer());
    // The old arrangement is removed so that bars no longer present leave no entries behind.
    medium.DeleteOldArrangement();
    WriteLayout(manager, medium);
    // Nothing reaches the file until Save; when it fails, why carries the store's error.
    if (!store.Save()) {
        why = store.Error();
        return false;
    }
    return true;
}

void LoadFromRegistry(TcbBarManager& manager, const std::string& path) { ReadRegistry(manager, path); }

bool SaveToIniFile(TcbBarManager& manager, const std::string& fileName) {
    std::string why;
    return SaveToIniFile(manager, fileName, why);
}

bool SaveToIniFile(TcbBarManager& manager, const std::string& fileName, std::string& why) {
    if (fileName.empty()) return false;
    IniLayout medium(fs::path(fileName), IniSectionPrefix(manager));
    WriteLayout(manager, medium);
    if (!medium.Commit()) {
        why = "The layout file " + fileName + " could not be written (" + medium.WriteError() + ").";
        return false;
    }
    return true;
}

void LoadFromIniFile(TcbBarManager& manager, const std::string& fileName) { ReadIniFile(manager, fileName); }

bool ReadLayoutStores(TcbBarManager& manager) {
    bool read = false;
    // Each call comes before "|| read", so both stores are read when both are enabled, the
    // registry first and the INI file after it.
    if (manager.StoreInRegistry()) read = ReadRegistry(manager, manager.RegistryPath()) || read;
    if (manager.StoreInIniFile()) read = ReadIniFile(manager, manager.IniFileName()) || read;
    return read;
}

bool WriteLayoutStores(TcbBarManager& manager) noexcept {
    std::string why;
    return WriteLayoutStores(manager, why);
}

bool WriteLayoutStores(TcbBarManager& manager, std::string& why) noexcept {
    // An empty path or file name keeps no store: nothing to write, nothing failed.
    const auto write = [&](bool registry) {
        const std::string& where = registry ? manager.RegistryPath() : manager.IniFileName();
        if (where.empty()) return true;
        std::string reason;
        try {
            // Exceptions are caught here so that the noexcept callers hold; both kinds of failure
            // end in why.
            if (registry ? SaveToRegistry(manager, where, reason) : SaveToIniFile(manager, where, reason)) return true;
        } catch (const std::exception& error) {
            reason = error.what();
        } catch (...) {
            reason = "An unexpected error stopped the writing.";
        }
        // A save refused without a reason, such as a path of backslashes only, gets the generic
        // text with its path.
        AddReason(why, reason.empty() ? "The store " + where + " could not be written." : reason);
        return false;
    };
    bool written = true;
    // The store is written before "&& written" is checked, so a failure in the first store never
    // skips the second.
    if (manager.StoreInRegistry()) written = write(true) && written;
    if (manager.StoreInIniFile()) written = write(false) && written;
    return written;
}

void WriteLayoutStoresAsFormGoes(TcbBarManager& manager) noexcept {
    std::string why;
    if (WriteLayoutStores(manager, why)) return;
    try {
        // Building or showing the message may throw; that is swallowed so the noexcept holds.
        TellUser(std::string(kNotSaved) + "\n" + why);
    } catch (...) {
        // Telling is all that is left to do; the form goes either way.
    }
}

std::string EncodeUserGlyph(const platform::Bitmap& glyph) {
    // An empty glyph encodes to an empty string, which DecodeUserGlyph turns back into no glyph.
    if (glyph.IsEmpty()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    glyph.Image().save(&buffer, "PNG");
    return bytes.toStdString();
}

std::optional<platform::Bitmap> DecodeUserGlyph(const std::string& data) {
    // The byte limit is checked before any parsing begins.
    if (data.empty() || data.size() > kMaxGlyphBytes) return std::nullopt;
    QByteArray bytes = QByteArray::fromStdString(data);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked before anything is decoded.
    const QSize size = reader.size();
    // An invalid size, such as from an unreadable header, or one above the side limit gives no
    // glyph.
    if (!size.isValid() || size.width() > kMaxGlyphSide || size.height() > kMaxGlyphSide) return std::nullopt;
    QImage image;
    // Data that fails to decode gives no glyph rather than an empty bitmap.
    if (!reader.read(&image)) return std::nullopt;
    return platform::Bitmap(image);
}

}  // namespace bars
