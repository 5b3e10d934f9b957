# Writes the service worker from its template: the site's files, and a cache
# name from their content.
string(REPLACE "," ";" Files "${Files}")
set(Content "")
set(Listed "'./'")
foreach(file IN LISTS Files)
    file(SHA256 ${Site}/${file} hash)
    string(APPEND Content ${hash})
    string(APPEND Listed ", '${file}'")
endforeach()
string(SHA256 SITE_HASH "${Content}")
string(SUBSTRING ${SITE_HASH} 0 16 SITE_HASH)
set(SITE_FILES ${Listed})
configure_file(${Template} ${Site}/service-worker.js @ONLY)
