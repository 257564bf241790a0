# Reads clang's JSON dump of the declarations in a translation unit (-Xclang -ast-dump=json) and prints the
# mangled name of every function that the given headers declare without defining it: what a caller finds
# only in a library. The mangled name holds the whole signature, so that one overload does not stand for
# another. Templates and their instances, functions defined or deleted in the headers, pure, implicit and
# local functions, and what moc keeps to itself are left out.
#   awk -v headers=LIST -f Declared.awk DUMP      (LIST: a file with the path of one header a line)
#
# The dump writes one key a line, and writes a location's file only where it differs from the location
# written before it; so the file of a declaration is the last one written, outside "includedFrom", when
# its "loc" closes, and for a name from a macro that is the file where the macro is used.
function unquoted(text) {
    sub(/^[^:]*: *"/, "", text)
    sub(/",?$/, "", text)
    return text
}
function isFunction(kind) {
    return kind ~ /^(FunctionDecl|CXXMethodDecl|CXXConstructorDecl|CXXDestructorDecl|CXXConversionDecl)$/
}
# Whether an enclosing node makes the function a template, an instance of one, or local.
function enclosed(depth,    d) {
    for (d = depth - 1; d > 0; d--)
        if (kind[d] ~ /Template|Stmt$|Expr$/) return 1
    return 0
}
BEGIN {
    while ((getline header < headers) > 0) installed[header] = 1
    close(headers)
}
# Each line holds one key, or opens or closes one object or array: "key": {, {, }, ], and so on.
{
    last = substr($0, length($0))
    if (last == ",") last = substr($0, length($0) - 1, 1)
    if ($1 ~ /^[]}]/) {
        if (opened[depth] == "loc") file[depth - 1] = lastFile
        if (kind[depth] == "CompoundStmt") body[depth - 2] = 1
        if (isFunction(kind[depth]) && mangled[depth] != "" && !skipped[depth] && !enclosed(depth) &&
            name[depth] != "qt_static_metacall") {
            if (body[depth] || defaulted[depth]) defined[mangled[depth]] = 1
            else if (file[depth] in installed) declared[mangled[depth]] = 1
        }
        depth--
        next
    }
    key = ""
    if ($1 ~ /^"/) {
        key = substr($1, 2, length($1) - 3)
        if (key == "file") { if (opened[depth] != "includedFrom") lastFile = unquoted($0) }
        else if (key == "kind") kind[depth] = unquoted($0)
        else if (key == "mangledName") mangled[depth] = unquoted($0)
        else if (key == "name") name[depth] = unquoted($0)
        else if (key == "isImplicit" || key == "pure" || key == "explicitlyDeleted") skipped[depth] = 1
        else if (key == "explicitlyDefaulted") defaulted[depth] = 1
    }
    # A string value may end in a brace, but then its closing quote comes last.
    if (last == "{" || last == "[") {
        depth++
        opened[depth] = key
        kind[depth] = mangled[depth] = name[depth] = file[depth] = ""
        skipped[depth] = defaulted[depth] = body[depth] = 0
    }
}
END {
    for (m in declared)
        if (!(m in defined)) print m
}
