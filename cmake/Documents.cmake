# The program's documents (the user manual and the guide to the child support guidelines):
# rich-text files kept in app/documents and placed beside a program that opens them from its
# own folder, the program itself and the tests that open them through its menus.

set(MDCALC_DOCUMENTS
    ${PROJECT_SOURCE_DIR}/app/documents/Maryland_User_Manual.rtf
    ${PROJECT_SOURCE_DIR}/app/documents/MDFamLawArticle.rtf)

# Copies the documents into the folder of executable `target` whenever they change.
function(mdcalc_documents_beside target)
  get_target_property(dir ${target} BINARY_DIR)
  set(copies "")
  foreach(doc ${MDCALC_DOCUMENTS})
    get_filename_component(name ${doc} NAME)
    add_custom_command(
      OUTPUT ${dir}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${doc} ${dir}/${name}
      DEPENDS ${doc}
      COMMENT "Placing ${name} beside ${target}"
      VERBATIM)
    list(APPEND copies ${dir}/${name})
  endforeach()
  add_custom_target(${target}_documents DEPENDS ${copies})
  add_dependencies(${target} ${target}_documents)
endfunction()
