# Sources of the menu bar, the page change, the file commands, help and links.
target_sources(brindlock_ui PRIVATE
    ui/MainWindowMenus.cpp
    ui/HelpLinks.cpp ui/HelpLinks.h
)

# The hidden picture window's picture.
qt_add_resources(brindlock_ui brindlock_secret_picture
    PREFIX /pictures
    BASE ${CMAKE_SOURCE_DIR}/share/pictures
    FILES ${CMAKE_SOURCE_DIR}/share/pictures/secret.png
)

# Where the website, feedback and statistics links lead: fixed values of the
# program, chosen when it is configured.
set(BRINDLOCK_WEBSITE_URL "https://brindlock.sourceforge.io" CACHE STRING
    "The product website, without a trailing slash (the About page, Help menu and news)")
set(BRINDLOCK_FEEDBACK_EMAIL "brindlock@users.sourceforge.net" CACHE STRING
    "The feedback mail address, without mailto:")
set(BRINDLOCK_NOP_SITE_URL "https://www.n-0-p.org" CACHE STRING
    "The site of the N-0-P server statistics program (the Advanced page's link)")
foreach(value BRINDLOCK_WEBSITE_URL BRINDLOCK_FEEDBACK_EMAIL BRINDLOCK_NOP_SITE_URL)
    if("${${value}}" STREQUAL "" OR "${${value}}" MATCHES "[\"\\\\ ]")
        message(FATAL_ERROR "${value} must be one word without quotes or backslashes: '${${value}}'")
    endif()
    target_compile_definitions(brindlock_server PUBLIC "${value}=\"${${value}}\"")
endforeach()
