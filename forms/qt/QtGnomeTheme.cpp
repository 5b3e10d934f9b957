#include "QtGnomeTheme.h"

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

std::string_view Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Qt's choice of platform theme: the one QT_QPA_PLATFORMTHEME names, else
// GTK's (or GNOME's, where Qt's GTK theme is missing) on the desktops that
// XDG_CURRENT_DESKTOP names and Qt counts as built on GTK.
bool QtTakesGtkLook()
{
    if (const std::string_view theme = Environment("QT_QPA_PLATFORMTHEME"); !theme.empty())
        return theme.starts_with("gtk") || theme == "gnome";
    constexpr std::array<std::string_view, 6> GtkDesktops{"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"};
    std::string_view desktops = Environment("XDG_CURRENT_DESKTOP");
    while (!desktops.empty()) {
        const std::size_t colon = std::min(desktops.find(':'), desktops.size());
        if (std::ranges::find(GtkDesktops, desktops.substr(0, colon)) != GtkDesktops.end())
            return true;
        desktops.remove_prefix(std::min(colon + 1, desktops.size()));
    }
    return false;
}

// A key's value, read where its schema is installed: GSettings ends the
// program on a schema it does not know.
template <class Read>
auto Setting(const char *schemaName, const char *key, Read read) -> std::optional<decltype(read(nullptr, key))>
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, schemaName, TRUE) : nullptr;
    if (!schema)
        return std::nullopt;
    std::optional<decltype(read(nullptr, key))> value;
    if (g_settings_schema_has_key(schema, key)) {
        GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
        value = read(settings, key);
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return value;
}

std::string TakeString(GSettings *settings, const char *key)
{
    gchar *text = g_settings_get_string(settings, key);
    std::string taken = text;
    g_free(text);
    return taken;
}

} // namespace

std::string GnomeGtkTheme()
{
    if (!QtTakesGtkLook())
        return "";
    if (Setting("org.gnome.desktop.a11y.interface", "high-contrast", g_settings_get_boolean).value_or(FALSE))
        return "HighContrast";
    return Setting("org.gnome.desktop.interface", "gtk-theme", TakeString).value_or("");
}
