#include "QtGnomeTheme.h"

#include <gio/gio.h>

#include <optional>

namespace {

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
    if (Setting("org.gnome.desktop.a11y.interface", "high-contrast", g_settings_get_boolean).value_or(FALSE))
        return "HighContrast";
    return Setting("org.gnome.desktop.interface", "gtk-theme", TakeString).value_or("");
}
