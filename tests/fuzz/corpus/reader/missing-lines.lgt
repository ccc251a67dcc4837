LightingSet "Missing"

 suncolor 10.5
 sunrotation
