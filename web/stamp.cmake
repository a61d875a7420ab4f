# Writes the page's service worker (cmake -P): the list of the page's files
# in DIR (FILES, separated by commas) and, as the cache's version, a hash of all of them, so that
# a page built anew is fetched anew.
string(REPLACE "," ";" FILES "${FILES}")
set(joined "")
set(listed "\"./\"")
foreach(file ${FILES})
  file(SHA256 ${DIR}/${file} hash)
  string(APPEND joined "${file} ${hash}\n")
  string(APPEND listed ", \"${file}\"")
endforeach()
string(SHA256 VERSION "${joined}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
set(FILES ${listed})
configure_file(${TEMPLATE} ${DIR}/service_worker.js @ONLY)
