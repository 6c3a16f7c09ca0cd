# Publishes the sample as a build server would. In the build folder:
#
#   publisher.key   the signing key, made once
#   resources/      the app's built-in resources, with the public key
#   assets/         what is packed: sample/assets and the game logic
#   cdn/            the root of the content-delivery network; earlier versions stay there
set(NK_PACKAGE_VERSION "" CACHE STRING "The sample package's version; empty for one that follows its content")

set(resources ${PROJECT_BINARY_DIR}/resources)
set(assets ${PROJECT_BINARY_DIR}/assets)
set(public_keys ${resources}/Settings/PackageKeys.json)
set(private_key ${PROJECT_BINARY_DIR}/publisher.key)
set(key_options --private-key ${private_key} --settings ${public_keys})

# Removing or renaming a file makes no file newer, except for this list.
file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS resources/*)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS assets/*)
set(file_list ${CMAKE_CURRENT_BINARY_DIR}/files.txt)
file(GENERATE OUTPUT ${file_list} CONTENT "${resource_files};${asset_files}")

add_custom_command(OUTPUT ${public_keys} BYPRODUCTS ${private_key} VERBATIM
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${resources}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/resources ${resources}
  COMMAND $<TARGET_FILE:pack> keys ${key_options}
  DEPENDS ${resource_files} ${file_list}
  COMMENT "Copying the built-in resources")

# Where the app looks: see SettingsUtils::GetResDownLoadPath.
set(version_source ${PROJECT_SOURCE_DIR}/NkLibs/NkVersion.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${version_source})
file(STRINGS ${version_source} app_version REGEX "NkVersion::Version =")
string(REGEX MATCH "[0-9][0-9.]*" app_version "${app_version}")
set(remote ${PROJECT_BINARY_DIR}/cdn/Default/${app_version}/Android)
set(version_file ${remote}/Manifest_QEngine_pellOversea.version)

set(pack_command $<TARGET_FILE:pack> build ${key_options} --output ${remote} --channel pellOversea)
add_custom_command(OUTPUT ${version_file} VERBATIM
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${assets}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/assets ${assets}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:GameLogic>
          ${assets}/Assets/GameMain/AssetsHotfix/Assembly/GameLogic.dll.bytes
  COMMAND ${CMAKE_COMMAND} "-DPACK=${pack_command}" -DINPUT=${assets} -DVERSION=${NK_PACKAGE_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/PackAssets.cmake
  DEPENDS ${asset_files} ${public_keys} ${PROJECT_SOURCE_DIR}/cmake/PackAssets.cmake GameLogic pack
  COMMENT "Packing the sample")

add_custom_target(sample-package DEPENDS ${version_file})
