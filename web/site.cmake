# Completes the served folder beside its page (assemble.cmake's SERVED): the web app manifest,
# the icons it names, the service worker that keeps these files for use without a network, and
# the single file, to hand out from the same folder.
#
# cmake -DSITE=... -DSERVED=index.html -DPAGE=... -DNODE=... -DMANIFEST_TOOL=...
#       -DMANIFEST=... -DICON_DIR=... -DICON_SIZES="192|512" -DWORKER=... -DWORKER_TEMPLATE=...
#       -P site.cmake
# SITE is the folder; SERVED, MANIFEST and WORKER are file names in it. ICON_DIR holds the icon
# as hicolor does, SIZExSIZE/apps/zackenstern.png.

string(REPLACE "|" ";" ICON_SIZES "${ICON_SIZES}")

set(argumente)
set(icons)
foreach(seite IN LISTS ICON_SIZES)
  set(icon zackenstern-${seite}.png)
  file(COPY_FILE "${ICON_DIR}/${seite}x${seite}/apps/zackenstern.png" "${SITE}/${icon}")
  list(APPEND argumente ${icon} ${seite})
  list(APPEND icons ${icon})
endforeach()
execute_process(COMMAND "${NODE}" "${MANIFEST_TOOL}" ${argumente}
  OUTPUT_FILE "${SITE}/${MANIFEST}" COMMAND_ERROR_IS_FATAL ANY)

get_filename_component(einzeln "${PAGE}" NAME)
file(COPY_FILE "${PAGE}" "${SITE}/${einzeln}")

# The files the worker keeps, the page first, and the hash that names their copy: the SHA-256 of
# their SHA-256 sums in hexadecimal, one after the other in this order, in its first 16 digits.
set(dateien ${SERVED} ${MANIFEST} ${icons})
set(summen "")
set(ZS_DATEIEN "")
foreach(datei IN LISTS dateien)
  file(SHA256 "${SITE}/${datei}" summe)
  string(APPEND summen "${summe}")
  string(APPEND ZS_DATEIEN "'${datei}', ")
endforeach()
string(SHA256 ZS_HASH "${summen}")
string(SUBSTRING "${ZS_HASH}" 0 16 ZS_HASH)
string(REGEX REPLACE ", $" "" ZS_DATEIEN "${ZS_DATEIEN}")
set(ZS_SEITE ${SERVED})
configure_file("${WORKER_TEMPLATE}" "${SITE}/${WORKER}" @ONLY)
