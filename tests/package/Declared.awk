# Reads the compiler's raw dump of the declarations in a translation unit and prints the qualified name of
# every function that the given headers declare without defining it: what a caller finds only in a library.
# Templates, functions defined in the headers, pure and deleted functions, and what the compiler or moc
# declares are left out.
#   awk -v headers=LIST -f Declared.awk DUMP      (LIST: a file with the path of one header a line)
function field(id, line,    n, i, t) {
    n = split(line, t, /[ \t]+/)
    for (i = 1; i < n; i++) {
        if (t[i] == "name:") name[id] = t[i + 1]
        else if (t[i] == "scpe:") scpe[id] = t[i + 1]
        else if (t[i] == "strg:") strg[id] = t[i + 1]
        else if (t[i] == "srcp:") srcp[id] = t[i + 1]
        else if (t[i] == "orig:") clone[id] = t[i + 1]
        else if (t[i] == "body:") body[id] = body[id] " " t[i + 1]
        else if (t[i] ~ /^[a-z]+:$/ && t[i + 1] !~ /^@/) flags[id] = flags[id] " " t[i + 1] " "
    }
}
function qualified(id,    q, s, k, n, part, last) {
    n = 0
    for (s = id; s != "" && kind[s] != "translation_unit_decl"; s = scpe[s]) {
        k = name[s]
        if (kind[s] ~ /_type$/) k = name[k]
        if (k == "" || strg[k] == "") return ""
        part[++n] = strg[k]
        if (kind[s] ~ /_type$/ && scpe[s] == "") s = name[s]
    }
    # Constructors and destructors, and their clones, go by the name of their class.
    if (n > 1 && part[1] ~ /^__ct/) part[1] = part[2]
    else if (n > 1 && part[1] ~ /^__dt/) part[1] = "~" part[2]
    q = part[n]
    for (k = n - 1; k >= 1; k--) q = q "::" part[k]
    return q
}
BEGIN {
    while ((getline header < headers) > 0) {
        file = header; sub(/.*\//, "", file)
        installed[file] = 1
        for (line = 1; (getline text < header) > 0; line++) source[file ":" line] = text
        close(header)
    }
}
/^@/ { current = $1; kind[current] = $2; field(current, $0); next }
{ field(current, $0) }
END {
    # A constructor or destructor whose clones have bodies is defined where it is declared.
    for (id in clone)
        if (body[id] ~ /@/) body[clone[id]] = body[clone[id]] " " body[id]
    for (id in kind) {
        if (kind[id] != "function_decl") continue
        file = srcp[id]; sub(/:[0-9]+$/, "", file)
        if (!(file in installed)) continue
        q = qualified(id)
        if (q == "") continue
        if (flags[id] ~ / pseudo /) template[q] = 1
        if (clone[id] || body[id] ~ /@/ || flags[id] ~ / (pure|artificial) / || q ~ /::qt_static_metacall$/) continue
        if (source[srcp[id]] ~ /= *(default|delete)/) continue
        candidate[q] = 1
    }
    for (q in candidate)
        if (!(q in template)) print q
}
