LightingSet "unclosed
LightingSet My Set
