#include "QtGnomeTheme.h"

#include <gio/gio.h>

#include <QLibrary>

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

// GIO, loaded where GNOME's settings are asked for: the program starts
// without it and the libraries it pulls in (under Qt's GTK theme they are
// loaded already, with GTK).
struct Gio {
    template <class Function>
    Function *Resolve(const char *name)
    {
        return reinterpret_cast<Function *>(Library.resolve(name));
    }

    QLibrary Library{QStringLiteral("gio-2.0"), 0};
    decltype(g_settings_schema_source_get_default) *SourceGetDefault =
        Resolve<decltype(g_settings_schema_source_get_default)>("g_settings_schema_source_get_default");
    decltype(g_settings_schema_source_lookup) *SourceLookup =
        Resolve<decltype(g_settings_schema_source_lookup)>("g_settings_schema_source_lookup");
    decltype(g_settings_schema_has_key) *HasKey =
        Resolve<decltype(g_settings_schema_has_key)>("g_settings_schema_has_key");
    decltype(g_settings_schema_unref) *SchemaUnref =
        Resolve<decltype(g_settings_schema_unref)>("g_settings_schema_unref");
    decltype(g_settings_new_full) *NewFull = Resolve<decltype(g_settings_new_full)>("g_settings_new_full");
    decltype(g_settings_get_boolean) *GetBoolean = Resolve<decltype(g_settings_get_boolean)>("g_settings_get_boolean");
    decltype(g_settings_get_string) *GetString = Resolve<decltype(g_settings_get_string)>("g_settings_get_string");
    decltype(g_object_unref) *ObjectUnref = Resolve<decltype(g_object_unref)>("g_object_unref");
    decltype(g_free) *Free = Resolve<decltype(g_free)>("g_free");

    bool Loaded() const
    {
        return SourceGetDefault && SourceLookup && HasKey && SchemaUnref && NewFull && GetBoolean && GetString &&
               ObjectUnref && Free;
    }
};

// A key's value, read where its schema is installed: GSettings ends the
// program on a schema it does not know.
template <class Read>
auto Setting(const Gio &gio, const char *schemaName, const char *key, Read read)
    -> std::optional<decltype(read(nullptr, key))>
{
    GSettingsSchemaSource *source = gio.SourceGetDefault();
    GSettingsSchema *schema = source ? gio.SourceLookup(source, schemaName, TRUE) : nullptr;
    if (!schema)
        return std::nullopt;
    std::optional<decltype(read(nullptr, key))> value;
    if (gio.HasKey(schema, key)) {
        GSettings *settings = gio.NewFull(schema, nullptr, nullptr);
        value = read(settings, key);
        gio.ObjectUnref(settings);
    }
    gio.SchemaUnref(schema);
    return value;
}

} // namespace

std::string GnomeGtkTheme()
{
    if (!QtTakesGtkLook())
        return "";
    const Gio gio;
    if (!gio.Loaded())
        return "";
    if (Setting(gio, "org.gnome.desktop.a11y.interface", "high-contrast", gio.GetBoolean).value_or(FALSE))
        return "HighContrast";
    return Setting(gio, "org.gnome.desktop.interface", "gtk-theme",
                   [&](GSettings *settings, const char *key) {
                       gchar *text = gio.GetString(settings, key);
                       std::string taken = text;
                       gio.Free(text);
                       return taken;
                   })
        .value_or("");
}
